/*
 * Runs Lua snippets in the engine's state and turns their results or error into text. `run` and
 * `errorOf` share `evaluate` and differ only in which outcome they expect. The state exists
 * between the engine's start in the constructor and its stop in the destructor.
 */
#include "support/LuaSession.h"

#include <gtest/gtest.h>

#include <lua.hpp>

namespace {

struct Outcome {
    bool failed;
    std::string text;
};

bool load(lua_State* state, const std::string& code) {
    // The "=" makes Lua use "test" as the chunk's name unchanged, so positions read "test:1:", the
    // prefix that `errorOf` looks for.
    return luaL_loadbuffer(state, code.data(), code.size(), "=test") == 0;
}

// `index` must be absolute, since the pushed function shifts relative ones. Lua's own `tostring`
// also covers nil, booleans and tables, and the explicit length keeps zero bytes in the text.
std::string describe(lua_State* state, int index) {
    lua_getglobal(state, "tostring");
    lua_pushvalue(state, index);
    lua_call(state, 1, 1);
    std::string text(lua_tostring(state, -1), lua_objlen(state, -1));
    lua_pop(state, 1);
    return text;
}

Outcome evaluate(lua_State* state, std::string_view code) {
    const int height = lua_gettop(state);
    // "1, 2" compiles as "return 1, 2" and gives both values. "x = 1" does not compile that way,
    // so the error is dropped and the code is loaded as it stands.
    bool loaded = load(state, "return " + std::string(code));
    if (!loaded) {
        lua_settop(state, height);
        loaded = load(state, std::string(code));
    }
    // On failure the error message is the one value above `height`, so the loop below picks it up
    // as the text.
    Outcome outcome{!loaded || lua_pcall(state, 0, LUA_MULTRET, 0) != 0, ""};
    for (int index = height + 1; index <= lua_gettop(state); ++index) {
        outcome.text += (index > height + 1 ? ", " : "") + describe(state, index);
    }
    lua_settop(state, height);
    return outcome;
}

}  // namespace

LuaSession::LuaSession(int (*open)(lua_State*)) {
    engine::LuaEngine::start();
    if (open) open(state());
    lua_settop(state(), 0);
}

LuaSession::~LuaSession() { engine::LuaEngine::stop(); }

std::string LuaSession::run(std::string_view code) const {
    const Outcome outcome = evaluate(state(), code);
    if (outcome.failed) ADD_FAILURE() << outcome.text << "\nin: " << code;
    return outcome.text;
}

std::string LuaSession::errorOf(std::string_view code) const {
    const Outcome outcome = evaluate(state(), code);
    if (!outcome.failed) return "";
    // "test:1: boom" becomes "boom"; an error without that prefix is given whole.
    return outcome.text.rfind("test:", 0) == 0 ? outcome.text.substr(outcome.text.find(' ') + 1) : outcome.text;
}

engine::LuaHandler LuaSession::handler(std::string_view expression) const {
    EXPECT_TRUE(load(state(), "return " + std::string(expression)) && lua_pcall(state(), 0, 1, 0) == 0) << expression;
    const int reference = engine::LuaEngine::addScriptHandler(state(), -1);
    lua_pop(state(), 1);
    return engine::LuaHandler::adopt(reference);
}

void LuaSession::collectGarbage() const {
    // One round lets go of the boxes of objects that are gone, the next finalizes them, the last frees them.
    for (int round = 0; round < 3; ++round) lua_gc(state(), LUA_GCCOLLECT, 0);
}
