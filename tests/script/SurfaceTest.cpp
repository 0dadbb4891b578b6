#include <gtest/gtest.h>

#include <lua.hpp>
#include <sstream>

#include "engine/lua/Binding.h"
#include "script/ScriptApi.h"
#include "support/LuaSession.h"
#include "support/Paths.h"

namespace {

using namespace engine::lua;
using engine::LuaValue;
using Kind = Parameter::Kind;

std::ostream& operator<<(std::ostream& out, const LuaValue& value) {
    switch (value.kind) {
        case LuaValue::Kind::Boolean: return out << (value.number != 0 ? "true" : "false");
        case LuaValue::Kind::Number: return out << value.number;
        case LuaValue::Kind::Text: return out << testing::PrintToString(std::string(value.text));
        default: return out << "nil";
    }
}

const char* typeName(const Parameter& parameter) {
    switch (parameter.kind) {
        case Kind::Boolean: return "bool";
        case Kind::Number: return "number";
        case Kind::Text: return "text";
        case Kind::UserData: return "userdata";
        case Kind::Handler: return "function";
        default: return parameter.type->name ? parameter.type->name : "UNDECLARED";
    }
}

bool isEchoed(const Parameter& parameter, Echo echo) {
    return echo != Echo::None && (parameter.isReference || (echo == Echo::AllTexts && parameter.kind == Kind::Text));
}

std::string parametersOf(const Binding& binding) {
    std::ostringstream out;
    for (int position = 1; position <= binding.native.parameterCount; ++position) {
        const Parameter& parameter = binding.parameter(position);
        if (parameter.kind == Kind::Self || parameter.kind == Kind::ClassTable) continue;
        out << (out.tellp() > 0 ? "," : "") << typeName(parameter);
        if (isEchoed(parameter, binding.options.echo)) out << '&';
        if (const LuaValue* value = binding.defaultAt(position)) {
            out << '=' << *value;
        } else if (parameter.kind == Kind::Pointer && binding.options.acceptsNil) {
            out << '?';
        }
    }
    return out.str();
}

/// inspect(boundFunction) -> { { parameters, isStatic, arrayLength }, ... }, in the order that overloads are tried.
/// For the getter of an array, it tells of the setter of its elements.
int inspect(lua_State* state) {
    lua_getupvalue(state, 1, 1);
    if (lua_istable(state, -1)) {
        lua_getfield(state, -1, "__newindex");
        lua_getupvalue(state, -1, 1);
    }
    const auto* binding = static_cast<const Binding*>(lua_touserdata(state, -1));
    lua_newtable(state);
    for (int index = 1; binding; binding = binding->previous, ++index) {
        lua_newtable(state);
        lua_pushstring(state, parametersOf(*binding).c_str());
        lua_setfield(state, -2, "parameters");
        lua_pushboolean(state, binding->native.parameterCount > 0 && binding->parameter(1).kind == Kind::ClassTable);
        lua_setfield(state, -2, "isStatic");
        lua_pushnumber(state, static_cast<lua_Number>(binding->arrayLength));
        lua_setfield(state, -2, "arrayLength");
        lua_rawseti(state, -2, index);
    }
    return 1;
}

/// The binder takes checks and echoes from native signatures, so an innocent change far from the bindings can break
/// scripts that players already have.
TEST(Surface, TheLiveStateOffersExactlyWhatScriptsRelyOn) {
    const LuaSession lua;
    lua_register(lua.state(), "inspect", inspect);
    lua.run("Surface = dofile('" + sourcePath("tests/script/Surface.lua") + "')");
    lua.run("engineGlobals = {}; for name in pairs(_G) do engineGlobals[name] = true end");
    EXPECT_EQ(luaopen_Gamelua(lua.state()), 1);
    // A node type like the engine's own, which is bound with the game only because its face is a game class.
    lua.run("engineGlobals.MenuItemLYT = true");

    lua.run("live, counts = Surface.walk(engineGlobals)");
    EXPECT_EQ(lua.run("Surface.differences(live, Surface.read('" + sourcePath("tests/script/Surface.txt") + "'))"), "");
    EXPECT_EQ(lua.run("counts.classes, counts.variables, counts.arrays, counts.constants, counts.globalFunctions"),
              "142, 308, 4, 113, 16");
}

}  // namespace
