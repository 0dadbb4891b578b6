-- Turns the protocol's messages into bytes and back. A message is a plain table: a repeated field is an array, an
-- embedded message another table. The definitions are those of "Schema", which the build makes from the .proto files.
--
--     local bytes = Codec.encode("KTHeartBeat", { timeStamp = os.time() })
--     local beat = Codec.decode("KTHeartBeat", bytes)
local pb = require("pb")
local Schema = require("Schema")

local Codec = {}

local DELIMITED = pb.wireType.bytes

local function fieldsOf(typeName)
    return Schema.messages[typeName] or error("unknown message type " .. tostring(typeName))
end

local function wireTypeOf(field)
    return field.message and DELIMITED or pb.wireType[field.type]
end

-- For each message type, made on first use: its fields by number, and the metatable that answers with its defaults.
local readers = setmetatable({}, {
    __index = function(readers, typeName)
        local byNumber, defaults = {}, {}
        for _, field in ipairs(fieldsOf(typeName)) do
            byNumber[field.number] = field
            defaults[field.name] = field.default
        end
        readers[typeName] = { byNumber = byNumber, metatable = { __index = defaults } }
        return readers[typeName]
    end,
})

local function encodeField(field, value)
    local tag = pb.encodeTag(field.number, wireTypeOf(field))
    if field.message then
        return tag .. pb.encode.bytes(Codec.encode(field.message, value))
    end
    return tag .. pb.encode[field.type](value)
end

--- The bytes of a message. Raises an error when a required field is missing or a value does not fit its field.
function Codec.encode(typeName, message)
    local parts = {}
    for _, field in ipairs(fieldsOf(typeName)) do
        local value = rawget(message, field.name)
        if value == nil then
            if field.required then
                error(typeName .. " lacks its required field " .. field.name)
            end
        elseif field.repeated then
            for _, element in ipairs(value) do
                parts[#parts + 1] = encodeField(field, element)
            end
        else
            parts[#parts + 1] = encodeField(field, value)
        end
    end
    return table.concat(parts)
end

local function decodeValue(field, bytes, position)
    if field.message then
        local body, after = pb.decode.bytes(bytes, position)
        return Codec.decode(field.message, body), after
    end
    return pb.decode[field.type](bytes, position)
end

-- A sender may pack the numbers of a repeated field into one run of bytes.
local function decodePacked(field, list, bytes, position)
    local run, after = pb.decode.bytes(bytes, position)
    local inner = 1
    while inner <= #run do
        list[#list + 1], inner = decodeValue(field, run, inner)
    end
    return after
end

local function decodeField(message, field, wireType, bytes, position)
    if field and wireType == wireTypeOf(field) then
        local value, after = decodeValue(field, bytes, position)
        if field.repeated then
            table.insert(message[field.name], value)
        else
            message[field.name] = value
        end
        return after
    elseif field and field.repeated and wireType == DELIMITED then
        return decodePacked(field, message[field.name], bytes, position)
    end
    return pb.skip(bytes, position, wireType)
end

--- The message in `bytes`. An absent field reads as its declared default, else as nil; an absent repeated field is an
--- empty array. Fields that the schema lacks are skipped. Raises an error when the bytes are malformed.
function Codec.decode(typeName, bytes)
    local reader = readers[typeName]
    local message = setmetatable({}, reader.metatable)
    for _, field in ipairs(fieldsOf(typeName)) do
        if field.repeated then
            message[field.name] = {}
        end
    end
    local position = 1
    while position <= #bytes do
        local number, wireType, start = pb.decodeTag(bytes, position)
        position = decodeField(message, reader.byNumber[number], wireType, bytes, start)
    end
    return message
end

return Codec
