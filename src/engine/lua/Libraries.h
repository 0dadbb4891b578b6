#pragma once

#include <string>

struct lua_State;

namespace engine::lua {

/// Opens Lua's standard libraries, with a `print` that logs and a `require` that reads through the file utilities:
/// "ui.List" is the file "ui/List.lua" on the search paths, decoded like any other.
void openLibraries(lua_State* state);

/// Pushes the compiled file, or nothing and false when it cannot be read. A syntax error is raised.
bool loadScriptFile(lua_State* state, const std::string& fileName);

/// Pushes `message` followed by the calls that led to the running error handler.
void pushTraceback(lua_State* state, const char* message);

}  // namespace engine::lua
