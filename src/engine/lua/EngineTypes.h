#pragma once

struct lua_State;

namespace engine::lua {

/// Gives scripts the engine's own types: geometry, nodes, sprites, labels, menus and actions.
void openEngineTypes(lua_State* state);

}  // namespace engine::lua
