#include "engine/lua/JavaBridge.h"

#include <algorithm>
#include <cctype>
#include <lua.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/Java.h"
#include "engine/lua/Call.h"

namespace engine::lua {
namespace {

enum Position { kClassName = 1, kMethodName, kArguments, kSignature };

/// By the first letter of the type's code.
enum class JavaType : char { Void = 'V', Boolean = 'Z', Int = 'I', Float = 'F', String = 'L' };

struct Signature {
    std::vector<JavaType> parameters;
    JavaType result = JavaType::Void;
};

bool consume(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<JavaType> consumeValueType(std::string_view& text) {
    for (const char* code :
         {javaTypeCode<bool>(), javaTypeCode<int>(), javaTypeCode<float>(), javaTypeCode<std::string>()}) {
        if (consume(text, code)) return static_cast<JavaType>(code[0]);
    }
    return std::nullopt;
}

std::optional<Signature> parseSignature(std::string_view text) {
    Signature signature;
    if (!consume(text, "(")) return std::nullopt;
    while (const auto type = consumeValueType(text)) signature.parameters.push_back(*type);
    if (!consume(text, ")")) return std::nullopt;
    if (text == javaTypeCode<void>()) return signature;
    const auto result = consumeValueType(text);
    if (!result || !text.empty()) return std::nullopt;
    signature.result = *result;
    return signature;
}

/// JNI may abort the process on a name that is not well formed.
const char* checkName(lua_State* state, Position position) {
    const std::string_view name = luaL_checkstring(state, position);
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c == '/'; };
    luaL_argcheck(state, !name.empty() && std::all_of(name.begin(), name.end(), isAllowed), position,
                  "not a Java name");
    return name.data();
}

/// Converts and pops the value on top of the stack.
jvalue takeArgument(lua_State* state, const JavaCall& call, JavaType type) {
    const int wanted = type == JavaType::Boolean ? LUA_TBOOLEAN : type == JavaType::String ? LUA_TSTRING : LUA_TNUMBER;
    luaL_argcheck(state, lua_type(state, -1) == wanted, kArguments, "does not fit the signature");
    jvalue value{};
    switch (type) {
        case JavaType::Boolean: value = call.argument(lua_toboolean(state, -1) != 0); break;
        case JavaType::Int: value = call.argument(toInteger<int>(lua_tonumber(state, -1))); break;
        case JavaType::Float: value = call.argument(static_cast<float>(lua_tonumber(state, -1))); break;
        default: value = call.argument(std::string_view(lua_tostring(state, -1), lua_objlen(state, -1)));
    }
    lua_pop(state, 1);
    return value;
}

int pushResults(lua_State* state, bool succeeded, const LuaValue& value) {
    lua_pushboolean(state, succeeded);
    pushValue(state, value);
    return 2;
}

template <class R>
int invoke(lua_State* state, const JavaCall& call, const jvalue* arguments) {
    const JavaResult<R> result = call.invoke<R>(arguments);
    if (!result) return pushResults(state, false, "the method threw an exception");
    if constexpr (std::is_void_v<R>) {
        return pushResults(state, true, nullptr);
    } else {
        return pushResults(state, true, *result);
    }
}

int callStaticMethod(lua_State* state) {
    const char* className = checkName(state, kClassName);
    const char* methodName = checkName(state, kMethodName);
    luaL_checktype(state, kArguments, LUA_TTABLE);
    const char* signatureText = luaL_checkstring(state, kSignature);
    const auto signature = parseSignature(signatureText);
    if (!signature) return luaL_argerror(state, kSignature, "unsupported signature");
    luaL_argcheck(state, lua_objlen(state, kArguments) == signature->parameters.size(), kArguments,
                  "does not fit the signature");

    const JavaCall call(className, methodName, signatureText);
    if (!call) return pushResults(state, false, "no such method");
    std::vector<jvalue> arguments;
    for (const JavaType type : signature->parameters) {
        lua_rawgeti(state, kArguments, static_cast<int>(arguments.size()) + 1);
        arguments.push_back(takeArgument(state, call, type));
    }
    switch (signature->result) {
        case JavaType::Void: return invoke<void>(state, call, arguments.data());
        case JavaType::Boolean: return invoke<bool>(state, call, arguments.data());
        case JavaType::Int: return invoke<int>(state, call, arguments.data());
        case JavaType::Float: return invoke<float>(state, call, arguments.data());
        default: return invoke<std::string>(state, call, arguments.data());
    }
}

}  // namespace

void openJavaBridge(lua_State* state) {
    const luaL_Reg functions[] = {{"callStaticMethod", callStaticMethod}, {}};
    luaL_register(state, "JavaBridge", functions);
    lua_pop(state, 1);
}

}  // namespace engine::lua
