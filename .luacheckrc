-- What ./check holds the demo's scripts to.
std = "lua51"
max_line_length = 120
self = false

-- The script API is every name that the bindings declare as a class, a global function or a constant.
read_globals = { "tolua", "JavaBridge", "__GAME_VERSION_" }
local sources = assert(io.popen("cat src/engine/lua/EngineTypes.cpp src/script/api/*.cpp"))
local bindings = sources:read("*a")
sources:close()
for _, declaration in ipairs({
    'type<[%w_:, ]+>%(%s*"([%w_]+)"',
    '%(module, "([%w_]+)"',
    '%.function%("([%w_]+)"',
    '%.constant%("([%w_]+)"',
    'NAMED%(([%w_]+)%)',
    '{"([%w_]+)", %d+}',
}) do
    for name in bindings:gmatch(declaration) do
        table.insert(read_globals, name)
    end
end

-- The globals that scripts define for the library to call: page creators, click hooks and the driver's events.
ignore = { "111/luaCreat_.+", "111/%u%w*_%l%w*" }
globals = { "__G__TRACKBACK__", "askLogoutFromMainFrameToLoadingFrame", "onFeedback", "resetAllLuaDataAndScene" }
