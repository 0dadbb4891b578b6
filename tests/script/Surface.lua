-- The script API as a set of "Owner member" entries, from the live state or from Surface.txt, which explains them.
local Surface = {}

local typeNames = debug.getregistry() -- by class table

local function describeFunction(name, bound)
    local overloads, lists = inspect(bound), {}
    for index, overload in ipairs(overloads) do lists[index] = "(" .. overload.parameters .. ")" end
    return (overloads[1].isStatic and ":" or "") .. name .. table.concat(lists, "|")
end

-- Also gives the heading that the variable is counted under.
local function describeVariable(name, getter, setter)
    if setter then return "." .. name .. ":" .. inspect(setter)[1].parameters, "variables" end
    local element = inspect(getter)[1]
    if element.arrayLength == 0 then return "." .. name, "variables" end
    return (".%s[%d]:%s"):format(name, element.arrayLength, element.parameters:match(",(.*)")), "arrays"
end

local twinsOfNew = { new_local = true, [".call"] = true }

local function checkTwinsOfNew(owner, class)
    for twin in pairs(twinsOfNew) do
        local bound = rawget(class, twin)
        assert(bound and describeFunction("", bound) == describeFunction("", class.new), owner .. " " .. twin)
    end
end

function Surface.walk(ignoredGlobals)
    local entries = {}
    local counts = { classes = 0, variables = 0, arrays = 0, constants = 0, globalFunctions = 0 }
    local function add(owner, entry, heading)
        entries[owner .. " " .. entry] = true
        if heading then counts[heading] = counts[heading] + 1 end
    end

    local function addClass(owner, class)
        local base = typeNames[getmetatable(class)]
        add(owner, base == "tolua_commonclass" and "class" or "class<" .. base, "classes")
        for name, getter in pairs(rawget(class, ".get") or {}) do
            add(owner, describeVariable(name, getter, (rawget(class, ".set") or {})[name]))
        end
        for name, value in pairs(class) do
            if type(value) == "number" then
                add(owner, name .. "=" .. value, "constants")
            elseif type(value) == "table" and typeNames[value] then
                addClass(owner .. "." .. name, value)
            elseif type(value) == "function" and not name:find("^__") and inspect(value)[1] then
                if name == "new" then checkTwinsOfNew(owner, class) end
                if not twinsOfNew[name] then add(owner, describeFunction(name, value)) end
            end
        end
    end

    for name, value in pairs(_G) do
        if not ignoredGlobals[name] then
            if type(value) == "number" then add("_G", name .. "=" .. value, "constants") end
            if type(value) == "function" then add("_G", describeFunction(name, value), "globalFunctions") end
            if type(value) == "table" then addClass(name, value) end
        end
    end
    return entries, counts
end

function Surface.read(path)
    local file = assert(io.open(path))
    local text = file:read("*a"):gsub("%s+|", "|") -- A long list of overloads goes on in the next line.
    file:close()
    local entries, owner = {}, nil
    for line in text:gmatch("[^\n]+") do
        if not line:find("^#") then
            local name, members = line:match("^(%S*)(.*)")
            if name ~= "" then owner = name end
            for member in members:gmatch("%S+") do entries[owner .. " " .. member] = true end
        end
    end
    return entries
end

function Surface.differences(live, listed)
    local lines = {}
    for entry in pairs(listed) do
        if not live[entry] then table.insert(lines, entry .. " is missing") end
    end
    for entry in pairs(live) do
        if not listed[entry] then table.insert(lines, entry .. " is not listed") end
    end
    table.sort(lines)
    return table.concat(lines, "\n")
end

return Surface
