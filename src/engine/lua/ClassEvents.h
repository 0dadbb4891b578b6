#pragma once

struct lua_State;

namespace engine::lua {

/// The fields of a class table that hold its getters and its setters by name, as tolua++ lays them out.
inline constexpr char kGetters[] = ".get";
inline constexpr char kSetters[] = ".set";

/// Gives the class table on top of the stack its `__index` and `__newindex`. tolua++'s own are slower, and recurse
/// without end when a script adds a function to a derived class.
///
/// A key is looked for among the fields that a script has stored on the object, then among the functions and variables
/// of each class from the object's own up. Assigning to a key that has no setter stores a field.
void setClassEvents(lua_State* state);

}  // namespace engine::lua
