#include "engine/lua/ClassEvents.h"

#include <tolua++.h>

#include "engine/lua/Binding.h"

namespace engine::lua {
namespace {

/// The stack of both events. The subject is an object, or the table of a derived class.
enum Slot { kSubject = 1, kKey, kValue };

/// Pushes what the table on top of the stack holds under the key, and says whether that is anything.
bool pushEntry(lua_State* state) {
    lua_pushvalue(state, kKey);
    lua_rawget(state, -2);
    return lua_type(state, -1) != LUA_TNIL;
}

/// Pushes the key's accessor in the class at `classSlot`. The running event has their table's name as its upvalue.
bool pushAccessor(lua_State* state, int classSlot) {
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_rawget(state, classSlot);
    return lua_istable(state, -1) && pushEntry(state);
}

/// Pushes the table of the fields that scripts have stored on the object, and says whether it has one.
bool pushFields(lua_State* state) {
    lua_getfenv(state, kSubject);
    return !lua_rawequal(state, -1, TOLUA_NOPEER);
}

/// Makes the class at `classSlot` give way to its base, on top of the stack. False when there is none.
bool goToBase(lua_State* state, int classSlot) {
    lua_settop(state, classSlot);
    if (!lua_getmetatable(state, classSlot)) return false;
    lua_replace(state, classSlot);
    return true;
}

int index(lua_State* state) {
    const bool isObject = lua_type(state, kSubject) == LUA_TUSERDATA;
    if (isObject && pushFields(state) && pushEntry(state)) return 1;
    if (!lua_getmetatable(state, kSubject)) return 0;
    while (!pushEntry(state)) {
        const int classSlot = lua_gettop(state) - 1;
        if (isObject && pushAccessor(state, classSlot)) return callAccessor(state, 1);
        if (!goToBase(state, classSlot)) return 0;
    }
    return 1;
}

bool callSetter(lua_State* state) {
    constexpr int kClassSlot = kValue + 1;
    lua_pushvalue(state, kSubject);
    while (goToBase(state, kClassSlot)) {
        if (!pushAccessor(state, kClassSlot)) continue;
        lua_remove(state, kKey);
        callAccessor(state, 2);
        return true;
    }
    return false;
}

int newIndex(lua_State* state) {
    lua_settop(state, kValue);
    if (lua_type(state, kSubject) == LUA_TUSERDATA) {
        if (callSetter(state)) return 0;
        if (!pushFields(state)) {
            lua_newtable(state);
            lua_pushvalue(state, -1);
            lua_setfenv(state, kSubject);
        }
        lua_replace(state, kSubject);
        lua_settop(state, kValue);
    }
    luaL_checktype(state, kSubject, LUA_TTABLE);
    lua_rawset(state, kSubject);
    return 0;
}

void setEvent(lua_State* state, const char* name, lua_CFunction event, const char* accessors) {
    lua_pushstring(state, name);
    lua_pushstring(state, accessors);
    lua_pushcclosure(state, event, 1);
    lua_rawset(state, -3);
}

}  // namespace

void setClassEvents(lua_State* state) {
    setEvent(state, "__index", index, kGetters);
    setEvent(state, "__newindex", newIndex, kSetters);
}

}  // namespace engine::lua
