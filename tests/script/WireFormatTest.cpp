/*
 * Checks the Lua protobuf code on two levels: pb, which handles single values, and Codec, which
 * handles whole messages by a schema. Test code reaches Lua as source text and results return as
 * text. The C++ protobuf library is the reference for whole messages: Filler fills generated ones
 * by reflection, and their serialized bytes must pass through Lua unchanged.
 */
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <filesystem>
#include <random>

#include "engine/files/FileUtils.h"
#include "script/WireFormatModule.h"
#include "support/LuaSession.h"
#include "support/Paths.h"

namespace {

using namespace google::protobuf;
using namespace std::string_literals;
using testing::HasSubstr;

struct WireFormat : testing::Test {
    LuaSession lua{luaopen_pb};
};

TEST_F(WireFormat, EncodesAndDecodesEveryScalarType) {
    // A negative int32 is sign-extended to 64 bits, hence ten bytes, while sint32 zigzags -2^31
    // into five. For -2^53 + 1 zigzag gives 2 * (2^53 - 1) - 1 = 2^54 - 3. Literals containing a
    // zero byte need the s suffix, or the string would end there.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"int32", "300", "\xAC\x02"},
        {"int32", "-2^31", "\x80\x80\x80\x80\xF8\xFF\xFF\xFF\xFF\x01"},
        {"int64", "-1", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"},
        {"uint32", "2^32 - 1", "\xFF\xFF\xFF\xFF\x0F"},
        {"uint64", "2^63", "\x80\x80\x80\x80\x80\x80\x80\x80\x80\x01"},
        {"sint32", "-2^31", "\xFF\xFF\xFF\xFF\x0F"},
        {"sint32", "1", "\x02"},
        {"sint64", "-2^53 + 1", "\xFD\xFF\xFF\xFF\xFF\xFF\xFF\x1F"},
        {"fixed32", "258", "\x02\x01\0\0"s},
        {"sfixed32", "-2", "\xFE\xFF\xFF\xFF"},
        {"fixed64", "2^32", "\0\0\0\0\x01\0\0\0"s},
        {"sfixed64", "-1", std::string(8, '\xFF')},
        {"float", "1.5", "\0\0\xC0\x3F"s},
        {"double", "-2", "\0\0\0\0\0\0\0\xC0"s},
        {"bool", "true", "\x01"},
        {"bytes", "'a\\0'", "\x02\x61\0"s},
    };
    for (const auto& [type, value, bytes] : cases) {
        SCOPED_TRACE(type + " " + value);
        lua.run("name, value = '" + type + "', " + value + "; bytes = pb.encode[name](value)");
        EXPECT_EQ(lua.run("bytes"), bytes);
        // Decoding starts at 3, behind two filler bytes. The second result is the position just
        // past the value: for the two bytes of 300 decode returns 5, and skip, starting at 1,
        // returns 3.
        EXPECT_EQ(
            lua.run("local decoded, after = pb.decode[name]('..' .. bytes, 3)"
                    "return decoded == value, after == #bytes + 3, pb.skip(bytes, 1, pb.wireType[name]) == #bytes + 1"),
            "true, true, true");
        // One byte short, a varint ends on a continuation bit, a length promises more than
        // follows, and a one-byte value leaves nothing at all.
        EXPECT_THAT(lua.errorOf("pb.decode[name](bytes:sub(1, -2), 1)"), HasSubstr("truncated"));
    }
}

TEST_F(WireFormat, RefusesMalformedInputAndValuesThatDoNotFit) {
    // Nine varint bytes carry 63 bits, so a tenth may be 1 but not 2, and an eleventh is too many.
    // The length in the bytes case reads as 2^64 - 1 and must not wrap around. NaN, from 0/0,
    // fails every ordered comparison, so a range check has to refuse it rather than merely find no
    // violation.
    const std::pair<const char*, const char*> cases[] = {
        {"pb.decode.int64(('\\255'):rep(10) .. '\\1', 1)", "overlong"},
        {"pb.decode.int64(('\\255'):rep(9) .. '\\2', 1)", "overlong"},
        {"pb.decode.bytes(pb.encode.int64(-1) .. 'abc', 1)", "truncated"},
        {"pb.decode.int32('\\1', 0)", "outside"},
        {"pb.decode.int32('\\1', 3)", "outside"},
        {"pb.decode.int32('\\1', 0/0)", "outside"},
        {"pb.decodeTag('\\0', 1)", "field number"},
        {"pb.skip('abc', 1, 3)", "wire type"},
        {"pb.encode.int32(2^31)", "out of range"},
        {"pb.encode.uint64(-1)", "out of range"},
        {"pb.encode.int64(0/0)", "out of range"},
        {"pb.encodeTag(0, 0)", "out of range"},
    };
    for (const auto& [code, error] : cases) EXPECT_THAT(lua.errorOf(code), HasSubstr(error)) << code;
}

struct Codec : WireFormat {
    Codec() {
        engine::FileUtils::instance().setSearchPaths({buildPath("package/lua/protobuf")});
        lua.run("Codec = require('Codec')");
    }
};

/// Sets every field, through all embedded messages, to values from the edges of its type.
class Filler {
public:
    void fill(Message& message, int depth = 0) {
        constexpr int kMaxDepth = 6;
        const Descriptor& type = *message.GetDescriptor();
        for (int index = 0; index < type.field_count(); ++index) {
            const FieldDescriptor* field = type.field(index);
            // The depth limit ends the recursion of types that contain themselves. Required
            // messages ignore it, because serialization expects them to be set.
            if (field->message_type() && !field->is_required() && depth >= kMaxDepth) continue;
            for (int count = field->is_repeated() ? 2 : 1; count > 0; --count) add(message, field, depth);
        }
    }

private:
    using R = Reflection;

    template <class T>
    T oneOf(std::initializer_list<T> values) {
        return values.begin()[mRandom() % values.size()];
    }

    void add(Message& message, const FieldDescriptor* field, int depth) {
        const R& reflection = *message.GetReflection();
        const auto store = [&](auto set, auto append, auto value) {
            (reflection.*(field->is_repeated() ? append : set))(&message, field, value);
        };
        // Beyond 2^53 a double skips integers, so the int64 samples stay within 2^53 - 1, apart
        // from INT64_MIN, a power of two that is exact.
        constexpr int64_t kExact = (int64_t{1} << 53) - 1;
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                return store(&R::SetInt32, &R::AddInt32, oneOf({0, 300, -1, INT32_MIN, INT32_MAX}));
            case FieldDescriptor::CPPTYPE_INT64:
                return store(&R::SetInt64, &R::AddInt64, oneOf<int64_t>({0, -1, kExact, -kExact, INT64_MIN}));
            case FieldDescriptor::CPPTYPE_BOOL: return store(&R::SetBool, &R::AddBool, oneOf({false, true}));
            case FieldDescriptor::CPPTYPE_STRING:
                // A length of 200 needs two varint bytes; the middle string carries a zero byte
                // and a multi-byte character.
                return store(&R::SetString, &R::AddString, oneOf({""s, "a\0b 龙"s, std::string(200, 'x')}));
            case FieldDescriptor::CPPTYPE_MESSAGE:
                return fill(field->is_repeated() ? *reflection.AddMessage(&message, field)
                                                 : *reflection.MutableMessage(&message, field),
                            depth + 1);
            default: FAIL() << "no values yet for the type of " << field->full_name();
        }
    }

    // Default-seeded, so the sequence of choices is the same in each run; which type gets which
    // value still depends on the order of the directory listing.
    std::minstd_rand mRandom;
};

std::vector<const Descriptor*> everyMessageType() {
    std::vector<const Descriptor*> types;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath("src/Protobuf"))) {
        if (entry.path().extension() != ".proto") continue;
        const FileDescriptor* file = DescriptorPool::generated_pool()->FindFileByName(entry.path().filename());
        for (int index = 0; index < file->message_type_count(); ++index) types.push_back(file->message_type(index));
    }
    // The list grows while it is walked, which reaches nested types at any depth; indexes stay
    // valid where push_back would invalidate iterators.
    for (size_t outer = 0; outer < types.size(); ++outer) {
        for (int index = 0; index < types[outer]->nested_type_count(); ++index) {
            types.push_back(types[outer]->nested_type(index));
        }
    }
    return types;
}

TEST_F(Codec, EveryMessageOfTheSchemaPassesThroughUnchanged) {
    const auto types = everyMessageType();
    ASSERT_FALSE(types.empty());
    Filler filler;
    for (const Descriptor* type : types) {
        const std::unique_ptr<Message> message(MessageFactory::generated_factory()->GetPrototype(type)->New());
        filler.fill(*message);
        const std::string bytes = message->SerializeAsString();
        lua.engine().setGlobal("name", type->full_name());
        lua.engine().setGlobal("bytes", bytes);
        // Bytes are compared, not fields, so Codec has to write fields in the same order as the
        // C++ serializer.
        EXPECT_TRUE(lua.run("Codec.encode(name, Codec.decode(name, bytes))") == bytes) << type->full_name();
    }
}

TEST_F(Codec, HandlesDefaultsUnknownFieldsPackedNumbersAndMissingFields) {
    lua.run(R"(require("Schema").messages.Probe = {
        { name = "id", number = 1, type = "int32", required = true },
        { name = "level", number = 2, type = "int32", default = 7 },
        { name = "marks", number = 3, type = "int32", repeated = true },
    })");
    // Tag 8 is field 1 as a varint; 74 is field 9 with a length, which Probe does not know and the
    // decoder skips. Tag 26 brings field 3 packed as 1 and 2, tag 24 adds 3 unpacked, and both end
    // up in marks. The level is absent and takes its default 7.
    EXPECT_EQ(lua.run(R"(local probe = Codec.decode("Probe", "\8\5" .. "\74\2ab" .. "\26\2\1\2" .. "\24\3")
                         return probe.id, probe.level, table.concat(probe.marks))"),
              "5, 7, 123");
    EXPECT_THAT(lua.errorOf("Codec.encode('Probe', {})"), HasSubstr("lacks its required field id"));
    EXPECT_THAT(lua.errorOf("Codec.decode('Nothing', '')"), HasSubstr("unknown message type"));
    EXPECT_EQ(lua.run("Codec.decode('KTLogin', '').version, require('Schema').enums.sys.HEART_BEAT"), "0.0.1, 3");
}

}  // namespace
