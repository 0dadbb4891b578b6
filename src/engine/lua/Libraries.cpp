#include "engine/lua/Libraries.h"

#include <algorithm>
#include <lua.hpp>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine::lua {
namespace {

constexpr char kTracebackKey[] = "engine.traceback";

int print(lua_State* state) {
    const int count = lua_gettop(state);
    std::string line;
    for (int index = 1; index <= count; ++index) {
        lua_getglobal(state, "tostring");
        lua_pushvalue(state, index);
        lua_call(state, 1, 1);
        if (index > 1) line += '\t';
        line += luaL_checkstring(state, -1);
        lua_pop(state, 1);
    }
    log("%s", line.c_str());
    return 0;
}

int findModule(lua_State* state) {
    std::string fileName = luaL_checkstring(state, 1);
    std::replace(fileName.begin(), fileName.end(), '.', '/');
    fileName += ".lua";
    if (!loadScriptFile(state, fileName)) {
        lua_pushfstring(state, "\n\tno file '%s' on the search paths", fileName.c_str());
    }
    return 1;
}

/// Keeps the first loader, that of `package.preload`, and replaces those that search the disk.
void replaceLoaders(lua_State* state) {
    lua_getglobal(state, "package");
    lua_newtable(state);
    lua_getfield(state, -2, "loaders");
    lua_rawgeti(state, -1, 1);
    lua_rawseti(state, -3, 1);
    lua_pop(state, 1);
    lua_pushcfunction(state, findModule);
    lua_rawseti(state, -2, 2);
    lua_setfield(state, -2, "loaders");
    lua_pop(state, 1);
}

/// Errors are traced whatever the scripts later do to the table "debug".
void keepTraceback(lua_State* state) {
    lua_getglobal(state, "debug");
    lua_getfield(state, -1, "traceback");
    lua_setfield(state, LUA_REGISTRYINDEX, kTracebackKey);
    lua_pop(state, 1);
}

}  // namespace

void openLibraries(lua_State* state) {
    luaL_openlibs(state);
    lua_register(state, "print", print);
    replaceLoaders(state);
    keepTraceback(state);
}

bool loadScriptFile(lua_State* state, const std::string& fileName) {
    const auto code = FileUtils::instance().getFileData(fileName);
    if (!code) return false;
    if (luaL_loadbuffer(state, code->data(), code->size(), ("@" + fileName).c_str()) != 0) lua_error(state);
    return true;
}

void pushTraceback(lua_State* state, const char* message) {
    constexpr int kLevelBelowHandler = 2;
    lua_getfield(state, LUA_REGISTRYINDEX, kTracebackKey);
    lua_pushstring(state, message);
    lua_pushinteger(state, kLevelBelowHandler);
    lua_call(state, 2, 1);
}

}  // namespace engine::lua
