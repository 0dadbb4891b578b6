#include "engine/lua/Box.h"

#include <tolua++.h>

#include <new>
#include <optional>

#include "engine/lua/ClassEvents.h"
#include "engine/lua/Registry.h"

namespace engine::lua {
namespace {

constexpr char kBoxSignature = 0;
constexpr RegistryTable kTypesByName;
/// The set of boxes that the collector leaves alone.
constexpr RegistryTable kKeptBoxes;

/// Makes a userdata that nothing holds, so that `finalizer` runs when the next collection ends.
void onNextCollection(lua_State* state, lua_CFunction finalizer) {
    lua_newuserdata(state, 0);
    lua_newtable(state);
    lua_pushcfunction(state, finalizer);
    lua_setfield(state, -2, "__gc");
    lua_setmetatable(state, -2);
    lua_pop(state, 1);
}

int dropBoxesOfGoneObjects(lua_State* state) {
    kKeptBoxes.push(state);
    for (lua_pushnil(state); lua_next(state, -2) != 0;) {
        lua_pop(state, 1);
        if (!Box::at(state, -1)->isGone()) continue;
        lua_pushvalue(state, -1);
        lua_pushnil(state);
        lua_rawset(state, -4);
    }
    onNextCollection(state, dropBoxesOfGoneObjects);
    return 0;
}

/// The object under the type that it asks for; nothing when it is not of that type.
std::optional<LuaObject> underWantedType(lua_State* state, LuaObject object) {
    if (!object.wantedType || !object.counted) return std::nullopt;
    kTypesByName.push(state);
    lua_getfield(state, -1, object.wantedType);
    object.type = static_cast<const Type*>(lua_touserdata(state, -1));
    lua_pop(state, 2);
    if (!object.type || !object.type->fromObject) return std::nullopt;
    object.pointer = object.type->fromObject(object.counted);
    return object ? std::optional(object) : std::nullopt;
}

void setMetatable(lua_State* state, const Type& type) {
    if (type.name) luaL_getmetatable(state, type.name);
    if (!type.name || lua_isnil(state, -1)) luaL_error(state, "the object's type is not declared to scripts");
    lua_setmetatable(state, -2);
}

Box& pushNewBox(lua_State* state, const LuaObject& object) {
    Box fresh(object);  // Watches the object before the allocation, in which a collector may destroy it.
    void* memory = lua_newuserdata(state, sizeof(Box));
    lua_pushvalue(state, TOLUA_NOPEER);
    lua_setfenv(state, -2);
    setMetatable(state, *object.type);
    return *new (memory) Box(std::move(fresh));
}

/// Pushes the weak table of the boxes of the object's family of classes, then the object's key in it.
void pushFamilyAndKey(lua_State* state, const LuaObject& object) {
    const Type* root = object.type;
    void* address = object.pointer;
    for (; root->base; root = root->base) address = root->toBase(address);
    pushRegistryTable(state, root, "v");
    lua_pushlightuserdata(state, address);
}

/// Pushes the box that the object has, or nothing and false.
bool pushExistingBox(lua_State* state, const LuaObject& object) {
    pushFamilyAndKey(state, object);
    lua_rawget(state, -2);
    lua_remove(state, -2);
    Box* box = Box::at(state, -1);
    if (!box || box->isGone()) {
        lua_pop(state, 1);
        return false;
    }
    if (!box->isA(*object.type)) {
        setMetatable(state, *object.type);
        box->retype(object);
    }
    return true;
}

Box& pushFirstBox(lua_State* state, const LuaObject& object) {
    if (!object.life) return pushNewBox(state, object);  // No pointer to it can ever come back.
    pushFamilyAndKey(state, object);
    Box& box = pushNewBox(state, object);
    lua_pushvalue(state, -1);
    lua_insert(state, -4);
    lua_rawset(state, -3);
    lua_pop(state, 1);
    return box;
}

/// tolua.cast(object, typeName): an engine object under another of its types, or nil when it is not of that type.
int cast(lua_State* state) {
    const char* typeName = luaL_checkstring(state, 2);
    const Box* box = Box::at(state, 1);
    const LuaObject object = box && !box->isGone() ? box->counted() : nullptr;
    pushBorrowed(state, underWantedType(state, object.as(typeName)).value_or(nullptr));
    return 1;
}

/// Of tolua++'s own functions for scripts, only `type` is sound on our boxes.
void replaceToluaFunctions(lua_State* state) {
    lua_newtable(state);
    lua_getglobal(state, "tolua");
    lua_getfield(state, -1, "type");
    lua_setfield(state, -3, "type");
    lua_pop(state, 1);
    lua_pushcfunction(state, cast);
    lua_setfield(state, -2, "cast");
    lua_setglobal(state, "tolua");
}

}  // namespace

Box* Box::at(lua_State* state, int index) {
    auto* box = static_cast<Box*>(lua_touserdata(state, index));
    return box && lua_objlen(state, index) == sizeof(Box) && box->mSignature == &kBoxSignature ? box : nullptr;
}

Box::Box(const LuaObject& object)
    : mPointer(object.pointer),
      mSignature(&kBoxSignature),
      mType(object.type),
      mCounted(object.counted),
      mLife(object.life),
      mTracked(object.life != nullptr) {}

bool Box::isA(const Type& type) const {
    const Type* own = mType;
    while (own && own != &type) own = own->base;
    return own != nullptr;
}

void* Box::pointerAs(const Type& type) const {
    void* pointer = mPointer;
    for (const Type* own = mType; own != &type; own = own->base) pointer = own->toBase(pointer);
    return pointer;
}

void Box::retype(const LuaObject& object) {
    mPointer = object.pointer;
    mType = object.type;
}

bool Box::giveUp() {
    const bool hadClaim = mOwned || mReference;
    if (mOwned) mPointer = nullptr;
    if (mPins == 0) mOwned.reset();
    mReference = nullptr;
    return hadClaim;
}

void Box::pin() {
    // An engine object that no Ref holds belongs to something else, and a passing Ref would delete it.
    if (mPins++ == 0 && mCounted && mCounted->referenceCount() > 0) mPinnedReference = mCounted;
}

void Box::unpin() {
    if (--mPins > 0) return;
    if (mPinnedReference) mPinnedReference = nullptr;
    if (!mPointer) mOwned.reset();
}

int Box::finalize(lua_State* state) {
    if (Box* box = at(state, 1)) {
        box->mPointer = nullptr;
        box->mLife = {};
        box->giveUp();
    }
    return 0;
}

void openBoxes(lua_State* state) {
    tolua_open(state);
    replaceToluaFunctions(state);
    onNextCollection(state, dropBoxesOfGoneObjects);
}

void declareType(lua_State* state, const Type& type) {
    tolua_usertype(state, type.name);
    luaL_getmetatable(state, type.name);
    setClassEvents(state);
    lua_pushliteral(state, "__gc");
    lua_pushcfunction(state, Box::finalize);
    lua_rawset(state, -3);
    kTypesByName.push(state);
    lua_pushlightuserdata(state, const_cast<Type*>(&type));
    lua_setfield(state, -2, type.name);
    lua_pop(state, 2);
}

void pushBorrowed(lua_State* state, const LuaObject& object) {
    if (!object) return lua_pushnil(state);
    const LuaObject typed = underWantedType(state, object).value_or(object);
    if (pushExistingBox(state, typed)) return;
    pushFirstBox(state, typed);
    keepBox(state, -1);
}

void pushClaimed(lua_State* state, const LuaObject& object, Ref<Object> reference) {
    if (!object) return lua_pushnil(state);
    // A box that is kept for as long as its object lives must not be what keeps the object alive.
    if (pushExistingBox(state, object)) return autoreleasePool::add(std::move(reference));
    pushFirstBox(state, object).claim(std::move(reference));
}

void pushClaimed(lua_State* state, const LuaObject& object, Owned owned) {
    if (!object) return lua_pushnil(state);
    pushFirstBox(state, object).claim(std::move(owned));
}

void keepBox(lua_State* state, int index) {
    lua_pushvalue(state, index);
    kKeptBoxes.push(state);
    lua_insert(state, -2);
    lua_pushboolean(state, true);
    lua_rawset(state, -3);
    lua_pop(state, 1);
}

void pushValue(lua_State* state, const LuaValue& value) {
    switch (value.kind) {
        case LuaValue::Kind::Nil: return lua_pushnil(state);
        case LuaValue::Kind::Boolean: return lua_pushboolean(state, value.number != 0);
        case LuaValue::Kind::Number: return lua_pushnumber(state, value.number);
        case LuaValue::Kind::Text:
            return lua_pushlstring(state, value.text.empty() ? "" : value.text.data(), value.text.size());
        case LuaValue::Kind::Object: return pushBorrowed(state, value.object);
    }
}

}  // namespace engine::lua
