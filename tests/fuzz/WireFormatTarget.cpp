/*
 * Hands each input to a Lua script that reads it as a single value of each type and then, after
 * the first byte, as a message. The bytes may be refused, but only with an error that contains
 * "pb: "; any other error fails the script's assertion.
 */
#include "fuzz/FuzzTarget.h"
#include "script/WireFormatModule.h"
#include "support/LuaSession.h"

namespace {

// The names are sorted because pairs has no fixed order, and the same input must pick the same
// message in each run. An empty input counts as byte 0 and picks the first name.
constexpr char kChecks[] = R"(
local Codec, Schema = require("Codec"), require("Schema")
local typeNames = {}
for name in pairs(Schema.messages) do typeNames[#typeNames + 1] = name end
table.sort(typeNames)

local function expectOwnError(problem)
    assert(problem:find("pb: ", 1, true), problem)
end

-- A value ends inside the input, and survives being written and read again.
local function checkScalar(type, bytes)
    local decoded, value, after = pcall(pb.decode[type], bytes, 1)
    if not decoded then return expectOwnError(value) end
    assert(after > 1 and after <= #bytes + 1, type)
    assert(pb.skip(bytes, 1, pb.wireType[type]) == after, type)
    -- The largest 64-bit numbers round to one that their type cannot hold.
    if value ~= value or value == 2^63 or value == 2^64 then return end
    assert(pb.decode[type](pb.encode[type](value), 1) == value, type)
end

-- The first byte picks the type of the message.
function check(bytes)
    for type in pairs(pb.decode) do checkScalar(type, bytes) end
    local decoded, problem = pcall(Codec.decode, typeNames[(bytes:byte() or 0) % #typeNames + 1], bytes:sub(2))
    if not decoded then expectOwnError(problem) end
end
)";

/// The bodies of the scripts' packets, through "pb" and the demo's codec.
class WireFormatTarget : public FuzzTarget {
public:
    // Run once: check is a global, so it stays in the session for the inputs that follow.
    WireFormatTarget() { mLua.run(kChecks); }

    Inputs seeds() const override {
        return {"\x01\x08\xAC\x02\x12\x02\x08\x01\x1A\x03one\x25\x01\x02\x03\x04\x29\x01\x02\x03\x04\x05\x06\x07\x08",
                "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"};
    }

    void read(const std::string& input) override {
        // Passed as a value, not pasted into the code, so quotes and line feeds need no escaping.
        mLua.engine().setGlobal("input", input);
        mLua.run("check(input)");
    }

private:
    LuaSession mLua{luaopen_pb};
};

const FuzzRegistration<WireFormatTarget> registration("pb");

}  // namespace
