#pragma once

#include "engine/lua/LuaEngine.h"

/// Calls a global function of the scripts, if they have been started and define it.
inline void callScript(const char* function, const engine::LuaObject& object = {}, const char* typeName = nullptr) {
    if (auto* lua = engine::LuaEngine::current()) lua->executeGlobalFunctionByName(function, object, typeName);
}
