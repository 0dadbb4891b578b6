-- Calls every function and accessor of the script API with arguments that a careless script might pass.
--
-- Random arguments would almost all fail the checks, so each call learns from its errors which type a position wants,
-- and is tried again with an awkward value of that type. The objects that calls return join the stock of arguments,
-- where many of them die and go on being passed.
local Hostile = {}

local NUMBERS = { 0, -1, 0.5, 300, 2 ^ 31, -2 ^ 31, 2 ^ 53, 1e300, -1e300, 1 / 0, -1 / 0, 0 / 0,
    1, 2, 1001, 2001, 3001, 4001 } -- The second line finds rows in the demo's tables.
local TEXTS = { "", "a", "a\0b", "\255\254", "%s%n", "1_1_1,,_", ("\233\190\153"):rep(200), "GiftPopUp.vlay",
    "icons/gem.png", "fonts/text.fnt", "MainScenePage", "Open" }
local PLAIN = {
    number = NUMBERS,
    string = TEXTS,
    boolean = { true, false },
    ["function"] = { function() end, function() error("from a handler") end },
    userdata = { newproxy() },
}
local JUNK = { {}, "junk", 1, true, print, newproxy(), coroutine.create(function() end) }
local STOCK_PER_TYPE = 6
local MAX_CORRECTIONS = 12

local classes = {} -- Class tables by type name.
local stock = {}   -- Objects by each type name that they answer to.
local targets = {}

local function pick(list)
    return list and list[math.random(#list)]
end

local function store(typeName, object)
    local objects = stock[typeName] or {}
    stock[typeName] = objects
    objects[#objects < STOCK_PER_TYPE and #objects + 1 or math.random(STOCK_PER_TYPE)] = object
end

local function classNameOf(value)
    return type(value) == "table" and tolua.type(value):match("^class (.+)")
end

local function keep(object)
    local class = getmetatable(object)
    while class and classNameOf(class) do
        store(classNameOf(class), object)
        class = getmetatable(class)
    end
    for _, other in ipairs({ "Node", "LayoutContainer", "NativeNode" }) do
        if tolua.cast(object, other) then store(other, tolua.cast(object, other)) end
    end
end

local function valueOf(typeName)
    if math.random(12) == 1 then return nil end
    return pick(PLAIN[typeName] or stock[(typeName:gsub("^const ", ""))])
end

local function keepResults(succeeded, ...)
    for index = 1, succeeded and select("#", ...) or 0 do
        local result = select(index, ...)
        if type(result) == "userdata" and getmetatable(result) then keep(result) end
        if type(result) == "table" then pcall(function() result[pick(NUMBERS)] = result[pick(NUMBERS)] end) end
    end
    return succeeded, (...)
end

local function attack(target)
    local arguments, count = { target.class and pick(stock[target.className]) }, target.class and 1 or 0
    for _ = 1, MAX_CORRECTIONS do
        local succeeded, problem = keepResults(pcall(target.call, unpack(arguments, 1, count)))
        local position, wanted = tostring(problem):match("argument #(%d+) is '.-'; '(.-)' expected")
        local assigned = tostring(problem):match("value is '.-'; '(.-)' expected")
        if succeeded then
            target.reached = true
            if math.random(2) == 1 then return end
            count = count + 1 -- There may be optional parameters.
            arguments[count] = pick(JUNK)
        elseif assigned then
            count, arguments[2] = 2, valueOf(assigned)
        elseif not position or wanted == "[no object]" then
            return
        elseif position == "1" and target.class then
            arguments[1] = arguments[1] ~= target.class and target.class or valueOf(wanted)
        else
            count = math.max(count, position)
            arguments[tonumber(position)] = valueOf(wanted)
        end
    end
end

local function addTargets(functions, prefix, class, isSpared)
    for key, value in pairs(functions) do
        local name, className = prefix .. key, classNameOf(value)
        if className and not classes[className] then
            classes[className] = value
            addTargets(value, className .. ".", value, isSpared)
        elseif key == ".get" or key == ".set" then
            addTargets(value, name .. ".", class, isSpared)
        elseif type(value) == "function" and not key:find("^__%l+$") and not isSpared(name) then
            table.insert(targets, { name = name, call = value, class = class, className = classNameOf(class) })
        end
    end
end

--- Finds all that the script API has added to `plainGlobals`, but for the names in the set `spared`.
function Hostile.prepare(plainGlobals, spared)
    local api = {}
    for name, value in pairs(_G) do
        if not plainGlobals[name] or classNameOf(value) then api[name] = value end
    end
    addTargets(api, "", nil, function(name) return spared[name] end)
    table.sort(targets, function(a, b) return a.name < b.name end)
end

--- Attacks every function once, in a random order. Some of the nodes are put into `parent`, to be run and drawn.
function Hostile.round(parent)
    for index = #targets, 1, -1 do
        local other = math.random(index)
        targets[index], targets[other] = targets[other], targets[index]
        attack(targets[index])
        if index % 50 == 0 then pcall(parent.addChild, parent, pick(stock.Node)) end
    end
end

--- The share of the functions that have got past their checks at least once.
function Hostile.reach()
    local reached = 0
    for _, target in ipairs(targets) do
        if target.reached then reached = reached + 1 end
    end
    return reached / #targets
end

return Hostile
