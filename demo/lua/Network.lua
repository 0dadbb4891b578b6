-- Packets as tables. Opcodes and message types go by their names in the .proto files.
local Codec = require("Codec")
local Schema = require("Schema")

local Network = {}

function Network.opcode(name)
    return Schema.enums.code[name] or Schema.enums.sys[name] or error("unknown opcode " .. name)
end

--- Sends a request. The library shows the waiting animation, and ignores clicks, until the reply has come.
function Network.send(opcodeName, typeName, message)
    local bytes = Codec.encode(typeName, message)
    PacketManager:getInstance():sendPakcet(Network.opcode(opcodeName), bytes, #bytes)
end

--- The packet that a page or a packet handler has just received.
function Network.received(receiver, typeName)
    return Codec.decode(typeName, receiver:getRecPacketBuffer())
end

--- Calls `onMessage` with every packet of the opcode from now on, whichever page shows.
function Network.listen(opcodeName, typeName, onMessage)
    PacketScriptHandler:new(Network.opcode(opcodeName), function(event, handler)
        if event == "luaReceivePacket" then
            onMessage(Network.received(handler, typeName))
        end
    end)
end

return Network
