#pragma once

#include <memory>

#include "engine/base/Object.h"
#include "engine/lua/LuaValue.h"
#include "engine/lua/Type.h"

struct lua_State;

namespace engine::lua {

/// Owns a native value whose type is known only to its deleter.
using Owned = std::unique_ptr<void, void (*)(void*)>;

/// The userdata through which a script sees a native object. The box, not its metatable, says what the object is and
/// whether it still exists, so nothing that a script does to class tables can make it point elsewhere.
///
/// A box borrows its object, or holds the script's claim on it: a counted reference to an engine object, sole
/// ownership of anything else.
class Box {
public:
    /// The box at a stack position; null for any other value.
    static Box* at(lua_State* state, int index);

    explicit Box(const LuaObject& object);

    bool isGone() const { return !mPointer || (mTracked && !mLife); }
    bool isA(const Type& type) const;
    /// The object as `type`, which it must be.
    void* pointerAs(const Type& type) const;
    /// The engine object that it is or belongs to, if any. The box must not be gone.
    Object* counted() const { return mCounted; }
    void retype(const LuaObject& object);

    void claim(Ref<Object> reference) { mReference = std::move(reference); }
    void claim(Owned owned) { mOwned = std::move(owned); }
    /// Ends the script's claim, and says whether there was one. An engine object lives on while native code holds it.
    bool giveUp();

    /// While pinned, neither an engine object nor what the script owns is destroyed, whatever a handler does during a
    /// native call. The box must not be gone.
    void pin();
    void unpin();

    /// The collector. It leaves nothing to destroy, and is safe to run twice.
    static int finalize(lua_State* state);

private:
    void* mPointer;  ///< First, where tolua++ expects it.
    const void* mSignature;
    const Type* mType;
    Object* mCounted;
    Weak<Trackable> mLife;
    bool mTracked;
    int mPins = 0;
    Ref<Object> mPinnedReference;
    Ref<Object> mReference;
    Owned mOwned{nullptr, nullptr};
};

/// Prepares a state for boxes, once.
void openBoxes(lua_State* state);

/// Gives the type its metatable and lets `LuaObject::as` find it by name.
void declareType(lua_State* state, const Type& type);

/// Pushes the object's box, or nil. Within a family of classes an object has one box, so it compares equal to itself
/// and keeps the fields that a script stores on it for as long as it lives.
void pushBorrowed(lua_State* state, const LuaObject& object);

/// These push a box with the script's claim on the object, which ends when Lua collects the box.
void pushClaimed(lua_State* state, const LuaObject& object, Ref<Object> reference);
void pushClaimed(lua_State* state, const LuaObject& object, Owned owned);

/// Saves the box at `index` from the collector until its object is gone.
void keepBox(lua_State* state, int index);

void pushValue(lua_State* state, const LuaValue& value);

}  // namespace engine::lua
