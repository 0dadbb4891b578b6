#include "script/ScriptApi.h"

#include "engine/lua/Module.h"
#include "script/api/Families.h"

int tolua_Gamelua_open(lua_State* state) {
    engine::lua::Module module(state);
    // A family comes after those whose classes it derives from.
    api::bindStandardTypes(module);
    return 1;
}

int luaopen_Gamelua(lua_State* state) { return tolua_Gamelua_open(state); }
