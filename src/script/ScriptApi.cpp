/*
 * Fills a Lua state with the game's bindings, the "pb" module and the Java bridge. A static
 * initializer hands `openApiAndModules` to the shell's registration function, so no other code has
 * to name it.
 */
#include "script/ScriptApi.h"

#include <lua.hpp>

#include "engine/lua/JavaBridge.h"
#include "engine/lua/Module.h"
#include "script/WireFormatModule.h"
#include "script/api/Families.h"
#include "shell/driver/ScriptApiOpener.h"

namespace {

void openApiAndModules(lua_State* state) {
    tolua_Gamelua_open(state);
    luaopen_pb(state);
    // `luaopen_pb` leaves its module table on the stack. Scripts reach it through the global "pb",
    // so the stack entry can go.
    lua_pop(state, 1);
    engine::lua::openJavaBridge(state);
}

// The variable exists for the call in its initializer, which runs during static initialization.
const bool registered = registerScriptApiOpener(openApiAndModules);

}  // namespace

int tolua_Gamelua_open(lua_State* state) {
    engine::lua::Module module(state);
    // A family comes after those whose classes it derives from.
    api::bindStandardTypes(module);
    api::bindConstants(module);
    api::bindSettingImages(module);
    api::bindPages(module);
    api::bindLayouts(module);
    api::bindScrollView(module);
    api::bindEffects(module);
    api::bindMessages(module);
    api::bindPackets(module);
    api::bindServices(module);
    api::bindShell(module);
    api::bindPlatform(module);
    api::bindText(module);
    api::bindDiscipleTables(module);
    api::bindGoodsTables(module);
    api::bindProgressTables(module);
    api::bindShellTables(module);
    api::bindGoods(module);
    api::bindHttp(module);
    api::bindCodecs(module);
    return 1;
}

int luaopen_Gamelua(lua_State* state) { return tolua_Gamelua_open(state); }
