-- What ./check holds the demo's scripts to.
std = "lua51"
max_line_length = 120
self = false

-- The script API: the engine's classes, then the game's classes, global functions and constants.
read_globals = { "tolua", "JavaBridge", "MenuItemLYT", "__GAME_VERSION_" }
local function declare(text, pattern)
    for name in text:gmatch(pattern) do
        table.insert(read_globals, name)
    end
end
local function read(path)
    local file = assert(io.open(path))
    local text = file:read("*a")
    file:close()
    return text
end
declare(read("src/engine/lua/EngineTypes.cpp"), 'type<[%w_, ]+>%("([%w_]+)"')
local surface = read("tests/script/Surface.txt")
declare(surface, "\n([%w_]+) class")
declare(surface:match("\n_G(.-)\n%S"), "%s([%w_]+)[(=]")

-- The globals that scripts define for the library to call: page creators, click hooks and the driver's events.
ignore = { "111/luaCreat_.+", "111/%u%w*_%l%w*" }
globals = { "__G__TRACKBACK__", "askLogoutFromMainFrameToLoadingFrame", "onFeedback", "resetAllLuaDataAndScene" }
