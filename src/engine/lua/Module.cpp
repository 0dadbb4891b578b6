#include "engine/lua/Module.h"

#include <tolua++.h>

#include <stdexcept>
#include <string>

#include "engine/lua/ClassEvents.h"

namespace engine::lua {
namespace {

using Role = Binding::Role;

/// Class tables have metatables of their own, so every access to one here is raw.
void rawGetField(lua_State* state, int table, const char* key) {
    lua_pushstring(state, key);
    lua_rawget(state, table - 1);
}

void rawSetField(lua_State* state, int table, const char* key) {
    lua_pushstring(state, key);
    lua_insert(state, -2);
    lua_rawset(state, table - 1);
}

/// With a class table on top: pushes its table of getters or of setters.
void pushAccessors(lua_State* state, const char* key) {
    rawGetField(state, -1, key);
    if (!lua_isnil(state, -1)) return;
    lua_pop(state, 1);
    lua_newtable(state);
    lua_pushvalue(state, -1);
    rawSetField(state, -3, key);
}

/// Stores the binding in the table on top of the stack.
void storeBinding(lua_State* state, const char* key, const Binding& binding) {
    rawGetField(state, -1, key);
    pushBinding(state, binding);
    rawSetField(state, -2, key);
}

/// The getter of an array variable: a table that holds the object, and whose metatable reaches the elements.
int pushArray(lua_State* state) {
    lua_settop(state, 1);
    lua_createtable(state, 0, 1);
    lua_pushvalue(state, 1);
    lua_setfield(state, -2, ".self");
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_setmetatable(state, -2);
    return 1;
}

}  // namespace

Options operator|(const Options& left, const Options& right) {
    Options both = left.defaultCount > 0 ? left : right;
    both.echo = left.echo != Echo::BySignature ? left.echo : right.echo;
    both.acceptsNil = left.acceptsNil || right.acceptsNil;
    return both;
}

void Scope::pushTable() const {
    if (mType) {
        luaL_getmetatable(mState, mType->name);
    } else {
        lua_pushvalue(mState, LUA_GLOBALSINDEX);
    }
}

void Scope::bind(const char* key, Binding binding) const {
    if (binding.options.echo == Echo::BySignature) binding.options.echo = mEcho;
    pushTable();
    storeBinding(mState, key, binding);
    lua_pop(mState, 1);
}

void Scope::addConstant(const char* name, double value) const {
    pushTable();
    tolua_constant(mState, name, value);
    lua_pop(mState, 1);
}

void Scope::addFunction(const char* name, const Native& native, const Options& options) const {
    bind(name, {name, Role::Function, native, options});
}

void Scope::addConstructor(const Native& native, const Options& options) const {
    bind("new", {"new", Role::KeptConstructor, native, options});
    bind("new_local", {"new", Role::Function, native, options});
    bind(".call", {"new", Role::Function, native, options});
}

void Scope::addCreator(const Native& native) const {
    bind("create", {"create", Role::KeptConstructor, native, noOptions});
}

void Scope::addAutorelease(const Parameter* self) const {
    const auto handToPool = [](const Call& call, const void*) {
        autoreleasePool::add(static_cast<Object*>(call.object(1)));
        call.giveUpObject(1);
        lua_pushvalue(call.state(), 1);
    };
    addFunction("autorelease", {self, 1, handToPool, {}}, noOptions);
}

void Scope::addDelete(const Parameter* self) const {
    addFunction("delete", {self, 1, [](const Call& call, const void*) { call.giveUpObject(1); }, {}}, noOptions);
}

void Scope::addVariable(const char* name, const Native& getter, const Native* setter) const {
    pushTable();
    pushAccessors(mState, kGetters);
    storeBinding(mState, name, {name, Role::Getter, getter, noEcho});
    lua_pop(mState, 1);
    if (setter) {
        pushAccessors(mState, kSetters);
        storeBinding(mState, name, {name, Role::Setter, *setter, noEcho});
        lua_pop(mState, 1);
    }
    lua_pop(mState, 1);
}

void Scope::addArray(const char* name, size_t length, const Native& getter, const Native& setter) const {
    pushTable();
    pushAccessors(mState, kGetters);
    lua_newtable(mState);
    storeBinding(mState, "__index", {name, Role::ElementGetter, getter, noEcho, length});
    storeBinding(mState, "__newindex", {name, Role::ElementSetter, setter, noEcho, length});
    lua_pushcclosure(mState, pushArray, 1);
    rawSetField(mState, -2, name);
    lua_pop(mState, 2);
}

void Scope::addClass(const char* name, const Type& type, const char* baseName) const {
    if (!baseName) throw std::logic_error(std::string("the base of ") + name + " must be declared first");
    pushTable();
    tolua_cclass(mState, name, type.name, baseName, nullptr);
    lua_pop(mState, 1);
}

}  // namespace engine::lua
