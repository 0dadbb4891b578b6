#include "engine/lua/LuaEngine.h"

#include <functional>
#include <lua.hpp>
#include <memory>
#include <optional>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/lua/Box.h"
#include "engine/lua/Call.h"
#include "engine/lua/EngineTypes.h"
#include "engine/lua/Libraries.h"
#include "engine/lua/Registry.h"

namespace engine {
namespace {

constexpr lua::RegistryTable kFunctions;
constexpr lua::RegistryTable kTables;

std::unique_ptr<LuaEngine>& theEngine() {
    static Immortal<std::unique_ptr<LuaEngine>> engine;
    return *engine;
}

int addReference(lua_State* state, const lua::RegistryTable& table, int index) {
    static int lastReference = 0;
    lua_pushvalue(state, index);
    table.push(state);
    lua_insert(state, -2);
    lua_rawseti(state, -2, ++lastReference);
    lua_pop(state, 1);
    return lastReference;
}

void pushReference(lua_State* state, const lua::RegistryTable& table, int reference) {
    table.push(state);
    lua_rawgeti(state, -1, reference);
    lua_remove(state, -2);
}

void removeReference(lua_State* state, const lua::RegistryTable& table, int reference) {
    lua_checkstack(state, 2);
    table.push(state);
    lua_pushnil(state);
    lua_rawseti(state, -2, reference);
    lua_pop(state, 1);
}

/// Not through the metatable of the globals, where a script may make it an error to read a missing one.
void pushGlobal(lua_State* state, std::string_view name) {
    lua_pushlstring(state, name.data(), name.size());
    lua_rawget(state, LUA_GLOBALSINDEX);
}

void pushObjectArgument(lua_State* state, const LuaObject& object, const char* typeName) {
    if (object) lua::pushBorrowed(state, object.as(typeName ? typeName : LuaEngine::kObjectType));
}

/// The error handler of every call. It gives the text for the log, or nil when the scripts report the error.
int describeError(lua_State* state) {
    pushGlobal(state, "__G__TRACKBACK__");
    if (lua_isfunction(state, -1)) {
        lua_pushvalue(state, 1);
        if (lua_pcall(state, 1, 0, 0) == 0) return 0;
    }
    lua_settop(state, 1);
    lua::pushTraceback(state, lua_isstring(state, 1) ? lua_tostring(state, 1) : "(the error is not a text)");
    return 1;
}

/// Pushes the function to call and its arguments onto an empty stack. Anything but a function calls nothing.
using Preparation = std::function<void()>;

int prepareAndCall(lua_State* state) {
    const Preparation& prepare = *static_cast<const Preparation*>(lua_touserdata(state, 1));
    lua_settop(state, 0);
    prepare();
    if (!lua_isfunction(state, 1)) return 0;
    lua_call(state, lua_gettop(state) - 1, 1);
    return 1;
}

int integerResult(lua_State* state) {
    if (lua_type(state, -1) == LUA_TNUMBER) return lua::toInteger<int>(lua_tonumber(state, -1));
    return lua_isboolean(state, -1) && lua_toboolean(state, -1);
}

/// Nothing when there was an error. The preparation is protected too, as even pushing a text can fail.
std::optional<int> protectedCall(lua_State* state, Preparation prepare) {
    const int height = lua_gettop(state);
    lua_checkstack(state, 3);
    lua_pushcfunction(state, describeError);
    lua_pushcfunction(state, prepareAndCall);
    lua_pushlightuserdata(state, &prepare);
    std::optional<int> result;
    if (lua_pcall(state, 1, 1, height + 1) == 0) {
        result = integerResult(state);
    } else if (lua_isstring(state, -1)) {
        log("[LUA ERROR] %s", lua_tostring(state, -1));
    }
    lua_settop(state, height);
    return result;
}

}  // namespace

LuaEngine* LuaEngine::current() { return theEngine().get(); }

LuaEngine& LuaEngine::start() {
    if (!theEngine()) theEngine().reset(new LuaEngine());
    return *theEngine();
}

void LuaEngine::stop() { theEngine().reset(); }

LuaEngine::LuaEngine() : mState(luaL_newstate()) {
    lua::openLibraries(mState);
    lua::openEngineTypes(mState);
}

LuaEngine::~LuaEngine() { lua_close(mState); }

bool LuaEngine::executeString(std::string_view code) {
    const std::string chunk(code);
    const auto load = [&] {
        if (luaL_loadbuffer(mState, chunk.data(), chunk.size(), chunk.c_str()) != 0) lua_error(mState);
    };
    return protectedCall(mState, load).has_value();
}

bool LuaEngine::executeScriptFile(const std::string& fileName) {
    const auto load = [&] {
        if (!lua::loadScriptFile(mState, fileName)) luaL_error(mState, "cannot read %s", fileName.c_str());
    };
    return protectedCall(mState, load).has_value();
}

bool LuaEngine::requireModule(std::string_view name) {
    const auto require = [&] {
        pushGlobal(mState, "require");
        lua::pushValue(mState, name);
    };
    return protectedCall(mState, require).has_value();
}

void LuaEngine::setGlobal(const char* name, const LuaValue& value) {
    lua_pushstring(mState, name);
    lua::pushValue(mState, value);
    lua_rawset(mState, LUA_GLOBALSINDEX);
}

int LuaEngine::executeGlobalFunctionByName(std::string_view name, const LuaObject& object, const char* typeName) {
    const auto prepare = [&] {
        pushGlobal(mState, name);
        if (lua_isfunction(mState, 1)) pushObjectArgument(mState, object, typeName);
    };
    return protectedCall(mState, prepare).value_or(0);
}

int LuaEngine::addScriptHandler(lua_State* state, int index) { return addReference(state, kFunctions, index); }

int LuaEngine::executeHandler(int reference, std::initializer_list<LuaValue> arguments) {
    const auto prepare = [&] {
        pushReference(mState, kFunctions, reference);
        for (const LuaValue& argument : arguments) lua::pushValue(mState, argument);
    };
    return protectedCall(mState, prepare).value_or(0);
}

void LuaEngine::removeScriptHandler(int reference) { removeReference(mState, kFunctions, reference); }

int LuaEngine::addScriptTableHandler(lua_State* state, int index) { return addReference(state, kTables, index); }

int LuaEngine::executeClassFunc(int reference, const char* method, const LuaObject& object, const char* typeName) {
    const auto prepare = [&] {
        pushReference(mState, kTables, reference);
        if (!lua_istable(mState, 1)) return;
        lua_getfield(mState, 1, method);
        lua_insert(mState, 1);
        pushObjectArgument(mState, object, typeName);
    };
    return protectedCall(mState, prepare).value_or(0);
}

void LuaEngine::removeScriptTableHandler(int reference) { removeReference(mState, kTables, reference); }

void LuaEngine::logStackSize() {
    int slots = 32;
    while (lua_checkstack(mState, slots)) slots *= 2;
    log("lua stack size: %d", slots / 2);
}

}  // namespace engine
