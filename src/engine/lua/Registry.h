#pragma once

#include <lua.hpp>

namespace engine::lua {

/// Pushes the table that the registry holds under the address `key`, making it on first use. `mode` is its weakness.
inline void pushRegistryTable(lua_State* state, const void* key, const char* mode = nullptr) {
    lua_pushlightuserdata(state, const_cast<void*>(key));
    lua_rawget(state, LUA_REGISTRYINDEX);
    if (!lua_isnil(state, -1)) return;
    lua_pop(state, 1);
    lua_newtable(state);
    if (mode) {
        lua_newtable(state);
        lua_pushstring(state, mode);
        lua_setfield(state, -2, "__mode");
        lua_setmetatable(state, -2);
    }
    lua_pushlightuserdata(state, const_cast<void*>(key));
    lua_pushvalue(state, -2);
    lua_rawset(state, LUA_REGISTRYINDEX);
}

/// A constant that stands for a table of native code's own in the registry.
struct RegistryTable {
    void push(lua_State* state) const { pushRegistryTable(state, this); }
};

}  // namespace engine::lua
