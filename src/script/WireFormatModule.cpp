/*
 * Implements the Lua module "pb", which converts single Protocol Buffers values to and from byte
 * strings. An encoder takes a Lua value and returns its bytes; a decoder takes a string and a
 * position counted from 1, and returns the value and the position after it, so a script can walk
 * through a message by passing that position on. `Reader` does the bounds checks for decoding. Bad
 * input raises a Lua error, which does not return to the caller.
 */
#include "script/WireFormatModule.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <lua.hpp>
#include <string_view>
#include <type_traits>

namespace {

// The group types 3 and 4 of the format are left out, so `skip` rejects them.
enum class WireType { Varint = 0, Fixed64 = 1, Delimited = 2, Fixed32 = 5 };

constexpr int kWireTypeBits = 3;
// A tag is a 32-bit number whose low three bits hold the wire type, which leaves 29 bits for the
// field.
constexpr uint32_t kMaxFieldNumber = (1U << 29) - 1;
// Nine bytes of seven bits give 63, so a 64-bit value needs a tenth byte for its last bit.
constexpr int kMaxVarintBytes = 10;

/// Reads the string at argument 1 from the position at argument 2, never beyond its end.
class Reader {
public:
    explicit Reader(lua_State* state) : mState(state) {
        size_t size = 0;
        const char* data = luaL_checklstring(state, 1, &size);
        const lua_Number position = luaL_checknumber(state, 2);
        // One past the last byte is allowed, because that is the position returned after the final
        // value.
        luaL_argcheck(state, position >= 1 && position <= static_cast<lua_Number>(size + 1), 2, "outside the data");
        // The view points into Lua's own string, which stays alive while it is argument 1.
        mData = {data, size};
        mOffset = static_cast<size_t>(position) - 1;
    }

    std::string_view bytes(uint64_t count) {
        // `mOffset` never exceeds the size, so the subtraction cannot wrap, whereas adding a huge
        // `count` from the input to the offset could.
        if (count > mData.size() - mOffset) luaL_error(mState, "pb: truncated input");
        const std::string_view taken = mData.substr(mOffset, count);
        mOffset += count;
        return taken;
    }

    uint64_t varint() {
        uint64_t value = 0;
        for (int index = 0;; ++index) {
            const auto byte = static_cast<uint8_t>(bytes(1)[0]);
            // The tenth byte has room for one bit. Allowing just 0 or 1 also ends the loop here,
            // as both are below 0x80.
            if (index == kMaxVarintBytes - 1 && byte > 1) luaL_error(mState, "pb: overlong varint");
            // The low groups come first: AC 02 gives 0x2C, then 2 << 7, together 44 + 256 = 300.
            value |= static_cast<uint64_t>(byte & 0x7F) << (7 * index);
            if (byte < 0x80) return value;
        }
    }

    std::string_view delimited() { return bytes(varint()); }

    uint64_t littleEndian(size_t size) {
        const std::string_view taken = bytes(size);
        uint64_t value = 0;
        // Goes from the last byte to the first, as the lowest comes first in the data: 01 02 gives
        // 2, then 2 << 8 | 1 = 513.
        for (size_t index = size; index-- > 0;) value = value << 8 | static_cast<uint8_t>(taken[index]);
        return value;
    }

    /// Pushes the next position after the `values` results already pushed, and counts them all.
    int results(int values) const {
        lua_pushnumber(mState, static_cast<lua_Number>(mOffset + 1));
        return values + 1;
    }

private:
    lua_State* mState;
    std::string_view mData;
    size_t mOffset = 0;
};

int pushVarint(lua_State* state, uint64_t value) {
    char bytes[kMaxVarintBytes];
    size_t size = 0;
    // The cast keeps the low eight bits, with the top one set to say that more follow: 300 writes
    // AC, then 02 below the loop. Zero skips the loop and still takes one byte.
    for (; value >= 0x80; value >>= 7) bytes[size++] = static_cast<char>(value | 0x80);
    bytes[size++] = static_cast<char>(value);
    lua_pushlstring(state, bytes, size);
    return 1;
}

template <typename T>
T checkValue(lua_State* state, int index) {
    const lua_Number value = luaL_checknumber(state, index);
    if constexpr (std::is_integral_v<T>) {
        // The bound is a power of two, 2^31 for `int32_t`, which a double holds exactly even for
        // 64-bit types. The check precedes the cast because converting an out-of-range number is
        // undefined; NaN fails it too. A fraction is cut off, so 2.7 becomes 2.
        const lua_Number end = std::ldexp(1.0, std::numeric_limits<T>::digits);
        luaL_argcheck(state, value >= (std::is_signed_v<T> ? -end : 0) && value < end, index, "out of range");
    }
    return static_cast<T>(value);
}

template <typename T>
int pushDecoded(lua_State* state, T value, const Reader& reader) {
    // Where `lua_Number` is a double, integers beyond 2^53 may be rounded here.
    lua_pushnumber(state, static_cast<lua_Number>(value));
    return reader.results(1);
}

/// A negative number takes ten bytes, whatever its width.
template <typename T>
struct Varint {
    static constexpr WireType kWireType = WireType::Varint;

    static int encode(lua_State* state) { return pushVarint(state, static_cast<uint64_t>(checkValue<T>(state, 1))); }

    static int decode(lua_State* state) {
        Reader reader(state);
        // The cast keeps the low bits, so the ten bytes of a negative `int32_t` give the same
        // number back.
        return pushDecoded(state, static_cast<T>(reader.varint()), reader);
    }
};

/// Interleaves the signs (0, -1, 1, -2 ...), so that small negative numbers stay short.
template <typename T>
struct ZigZag {
    static constexpr WireType kWireType = WireType::Varint;

    static int encode(lua_State* state) {
        const int64_t value = checkValue<T>(state, 1);
        // Doubled as unsigned to shift the sign bit out without signed overflow. 1 becomes 2; -2
        // becomes 2^64 - 4, whose complement is 3.
        const uint64_t doubled = static_cast<uint64_t>(value) << 1;
        return pushVarint(state, value < 0 ? ~doubled : doubled);
    }

    static int decode(lua_State* state) {
        Reader reader(state);
        const auto bits = static_cast<std::make_unsigned_t<T>>(reader.varint());
        // The lowest bit is the sign: 3 is odd, 3 >> 1 is 1, and ~1 read as signed is -2.
        return pushDecoded(state, static_cast<T>(bits & 1 ? ~(bits >> 1) : bits >> 1), reader);
    }
};

template <typename T>
struct Fixed {
    using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
    static constexpr WireType kWireType = sizeof(T) == 4 ? WireType::Fixed32 : WireType::Fixed64;

    static int encode(lua_State* state) {
        const T value = checkValue<T>(state, 1);
        Bits bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        char bytes[sizeof bits];
        // Shifting writes the lowest byte first whatever the byte order of the machine.
        for (size_t index = 0; index < sizeof bits; ++index) bytes[index] = static_cast<char>(bits >> (8 * index));
        lua_pushlstring(state, bytes, sizeof bytes);
        return 1;
    }

    static int decode(lua_State* state) {
        Reader reader(state);
        const auto bits = static_cast<Bits>(reader.littleEndian(sizeof(T)));
        T value{};
        std::memcpy(&value, &bits, sizeof value);
        return pushDecoded(state, value, reader);
    }
};

struct Boolean {
    static constexpr WireType kWireType = WireType::Varint;

    static int encode(lua_State* state) {
        // Lua counts the number 0 as true, so converting any value would encode 0 as 1; other
        // types are refused instead.
        luaL_checktype(state, 1, LUA_TBOOLEAN);
        return pushVarint(state, lua_toboolean(state, 1));
    }

    static int decode(lua_State* state) {
        Reader reader(state);
        lua_pushboolean(state, reader.varint() != 0);
        return reader.results(1);
    }
};

struct Delimited {
    static constexpr WireType kWireType = WireType::Delimited;

    static int encode(lua_State* state) {
        size_t size = 0;
        luaL_checklstring(state, 1, &size);
        pushVarint(state, size);
        // The length now lies on top of the stack, and `lua_concat` joins the two topmost values,
        // so the string is copied above it: "abc" becomes 03 61 62 63.
        lua_pushvalue(state, 1);
        lua_concat(state, 2);
        return 1;
    }

    static int decode(lua_State* state) {
        Reader reader(state);
        const std::string_view bytes = reader.delimited();
        lua_pushlstring(state, bytes.data(), bytes.size());
        return reader.results(1);
    }
};

int encodeTag(lua_State* state) {
    const auto number = checkValue<uint32_t>(state, 1);
    const auto wireType = checkValue<uint32_t>(state, 2);
    luaL_argcheck(state, number >= 1 && number <= kMaxFieldNumber, 1, "out of range");
    luaL_argcheck(state, wireType < 1U << kWireTypeBits, 2, "out of range");
    // Field 1 with wire type 2 gives 1 << 3 | 2 = 10.
    return pushVarint(state, number << kWireTypeBits | wireType);
}

int decodeTag(lua_State* state) {
    Reader reader(state);
    const uint64_t tag = reader.varint();
    // Kept in 64 bits, so an oversized number fails the check below rather than being cut down to
    // a valid one.
    const uint64_t number = tag >> kWireTypeBits;
    if (number < 1 || number > kMaxFieldNumber) luaL_error(state, "pb: invalid field number");
    lua_pushnumber(state, static_cast<lua_Number>(number));
    // Taking the field's part away leaves the low three bits: tag 10 yields field 1 and wire type
    // 2.
    lua_pushnumber(state, static_cast<lua_Number>(tag - (number << kWireTypeBits)));
    return reader.results(2);
}

int skip(lua_State* state) {
    Reader reader(state);
    // The wire type is argument 3, after the data and position that `Reader` takes. Only the
    // position after the value is returned.
    switch (static_cast<WireType>(checkValue<int32_t>(state, 3))) {
        case WireType::Varint: reader.varint(); break;
        case WireType::Fixed64: reader.bytes(sizeof(uint64_t)); break;
        case WireType::Delimited: reader.delimited(); break;
        case WireType::Fixed32: reader.bytes(sizeof(uint32_t)); break;
        default: luaL_error(state, "pb: unsupported wire type");
    }
    return reader.results(0);
}

/// Adds a type to the tables "encode", "decode" and "wireType" of the module on top of the stack.
template <typename Coding>
void addType(lua_State* state, const char* name) {
    const auto storeIn = [&](const char* table) {
        // Finds the table or creates it on first use. The stack goes from module, value, table to
        // module, table, value; the store and the pop then leave the module on top for the next
        // call.
        luaL_findtable(state, -2, table, 0);
        lua_insert(state, -2);
        lua_setfield(state, -2, name);
        lua_pop(state, 1);
    };
    lua_pushcfunction(state, Coding::encode);
    storeIn("encode");
    lua_pushcfunction(state, Coding::decode);
    storeIn("decode");
    lua_pushinteger(state, static_cast<int>(Coding::kWireType));
    storeIn("wireType");
}

}  // namespace

int luaopen_pb(lua_State* state) {
    const luaL_Reg functions[] = {{"encodeTag", encodeTag}, {"decodeTag", decodeTag}, {"skip", skip}, {}};
    // Leaves the module table on top of the stack, where `addType` expects it. The empty last
    // entry ends the list.
    luaL_register(state, "pb", functions);
    addType<Varint<int32_t>>(state, "int32");
    addType<Varint<int64_t>>(state, "int64");
    addType<Varint<uint32_t>>(state, "uint32");
    addType<Varint<uint64_t>>(state, "uint64");
    // Enums are coded as `int32`, so negative values work.
    addType<Varint<int32_t>>(state, "enum");
    addType<ZigZag<int32_t>>(state, "sint32");
    addType<ZigZag<int64_t>>(state, "sint64");
    addType<Fixed<uint32_t>>(state, "fixed32");
    addType<Fixed<uint64_t>>(state, "fixed64");
    addType<Fixed<int32_t>>(state, "sfixed32");
    addType<Fixed<int64_t>>(state, "sfixed64");
    addType<Fixed<float>>(state, "float");
    addType<Fixed<double>>(state, "double");
    addType<Boolean>(state, "bool");
    // Text and raw bytes share one coding, and neither is checked for valid UTF-8.
    addType<Delimited>(state, "string");
    addType<Delimited>(state, "bytes");
    return 1;
}
