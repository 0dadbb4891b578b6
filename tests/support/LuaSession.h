#pragma once

#include <string>
#include <string_view>

#include "engine/lua/LuaEngine.h"
#include "engine/lua/LuaHandler.h"

/// A running Lua engine, stopped when this goes.
class LuaSession {
public:
    /// `open` adds to the engine's own types, as `tolua_Gamelua_open` does.
    explicit LuaSession(int (*open)(lua_State*) = nullptr);
    ~LuaSession();
    LuaSession(const LuaSession&) = delete;
    LuaSession& operator=(const LuaSession&) = delete;

    engine::LuaEngine& engine() const { return *engine::LuaEngine::current(); }
    lua_State* state() const { return engine().state(); }

    /// Runs an expression or a chunk, and gives its results as `tostring` writes them, joined by ", ".
    /// An error fails the test.
    std::string run(std::string_view code) const;

    /// Runs code that is meant to fail, and gives the error's text without its position; "" when it does not fail.
    std::string errorOf(std::string_view code) const;

    /// A handler for the function that the expression gives.
    engine::LuaHandler handler(std::string_view expression) const;

    /// Collects until all that is unreachable has been finalized and freed.
    void collectGarbage() const;
};
