#pragma once

struct lua_State;

/// Gives scripts the game's classes, functions and constants, as globals of the engine's Lua state. Returns 1.
int tolua_Gamelua_open(lua_State* state);

/// The same, under the name by which Lua looks for a module's entry.
extern "C" [[gnu::visibility("default")]] int luaopen_Gamelua(lua_State* state);
