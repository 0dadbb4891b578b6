#pragma once

struct lua_State;

/// Puts the game's API and its modules into a new Lua state, before any script runs.
using ScriptApiOpener = void (*)(lua_State*);

/// The script API lives above the driver that starts Lua, so it names its opener while the library loads.
/// Always true, so that the call can initialise a static.
bool registerScriptApiOpener(ScriptApiOpener opener);

/// Calls the registered opener, if there is one.
void openScriptApi(lua_State* state);
