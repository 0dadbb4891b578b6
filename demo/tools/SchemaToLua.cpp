// Writes the Lua module "Schema", which the scripts' codec reads, from protoc's description of the .proto files.
//
//     schema_to_lua DESCRIPTOR_SET OUTPUT

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

using namespace google::protobuf;

std::string luaString(const std::string& text) {
    std::ostringstream out;
    out << '"' << std::setfill('0');
    for (const unsigned char byte : text) {
        if (byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\') {
            out << byte;
        } else {
            out << '\\' << std::setw(3) << static_cast<int>(byte);
        }
    }
    return out.str() + '"';
}

std::string defaultOf(const FieldDescriptor& field) {
    if (field.cpp_type() == FieldDescriptor::CPPTYPE_STRING) return luaString(field.default_value_string());
    if (field.enum_type()) return std::to_string(field.default_value_enum()->number());
    FieldDescriptorProto declaration;  // Numbers and booleans are written alike in both languages.
    field.CopyTo(&declaration);
    return declaration.default_value();
}

void writeField(std::ostream& out, const FieldDescriptor& field) {
    out << "    { name = " << luaString(field.name()) << ", number = " << field.number();
    if (field.message_type()) {
        out << ", message = " << luaString(field.message_type()->full_name());
    } else {
        out << ", type = " << luaString(field.type_name());
    }
    if (field.is_required()) out << ", required = true";
    if (field.is_repeated()) out << ", repeated = true";
    if (field.has_default_value()) out << ", default = " << defaultOf(field);
    out << " },\n";
}

/// Writes the enumerations that a file or a message declares.
template <typename Scope>
void writeEnums(std::ostream& out, const Scope& scope) {
    for (int index = 0; index < scope.enum_type_count(); ++index) {
        const EnumDescriptor& type = *scope.enum_type(index);
        out << "enums[" << luaString(type.full_name()) << "] = {\n";
        for (int value = 0; value < type.value_count(); ++value) {
            out << "    [" << luaString(type.value(value)->name()) << "] = " << type.value(value)->number() << ",\n";
        }
        out << "}\n";
    }
}

void writeMessage(std::ostream& out, const Descriptor& message) {
    std::vector<const FieldDescriptor*> fields;
    for (int index = 0; index < message.field_count(); ++index) fields.push_back(message.field(index));
    std::sort(fields.begin(), fields.end(), [](auto* left, auto* right) { return left->number() < right->number(); });

    out << "messages[" << luaString(message.full_name()) << "] = {\n";
    for (const FieldDescriptor* field : fields) writeField(out, *field);
    out << "}\n";
    writeEnums(out, message);
    for (int index = 0; index < message.nested_type_count(); ++index) writeMessage(out, *message.nested_type(index));
}

int fail(const std::string& what) {
    std::cerr << "schema_to_lua: " << what << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: schema_to_lua DESCRIPTOR_SET OUTPUT");
    std::ifstream input(argv[1], std::ios::binary);
    FileDescriptorSet files;
    if (!input || !files.ParseFromIstream(&input)) return fail(std::string("cannot read ") + argv[1]);

    std::ofstream out(argv[2]);
    out << "-- Made by the build from the protocol's .proto files. Do not edit.\nlocal messages, enums = {}, {}\n";
    DescriptorPool pool;
    for (const FileDescriptorProto& description : files.file()) {
        const FileDescriptor* file = pool.BuildFile(description);
        if (!file) return fail("cannot resolve " + description.name());
        writeEnums(out, *file);
        for (int index = 0; index < file->message_type_count(); ++index) writeMessage(out, *file->message_type(index));
    }
    out << "return { messages = messages, enums = enums }\n";
    return out.flush() ? 0 : fail(std::string("cannot write ") + argv[2]);
}
