/*
 * Carries one script call through to a native function. `run` keeps a fixed order: fill in and
 * convert the arguments, pin the objects among them, invoke, push echoes. The parameters stay in
 * the lowest stack slots throughout, so results and echoes pile up above them, and the count
 * returned is whatever lies there. Errors travel as C++ exceptions, so the destructor drops the
 * pins on that path too.
 */
#include "engine/lua/Call.h"

#include <exception>
#include <lua.hpp>

#include "engine/lua/LuaEngine.h"

namespace engine::lua {

using Kind = Parameter::Kind;

int Call::run(lua_State* state, const Binding& binding, int given) {
    Call call(state, binding);
    call.completeArguments(given);
    call.pinObjects();
    call.invoke();
    call.pushEchoes(given);
    return lua_gettop(state) - binding.native.parameterCount;
}

/// Does all that allocates before any object is looked at: an allocation may run a collector that destroys one.
inline void Call::completeArguments(int given) const {
    // Defaults are pushed in order and so land at their own positions: with 3 parameters and 1
    // given, they fill 2 and 3. `lua_tostring` turns a number into a string in its slot, so `text`
    // has nothing left to convert.
    for (int position = 1; position <= mBinding.native.parameterCount; ++position) {
        if (position > given) pushValue(mState, *mBinding.defaultAt(position));
        if (mBinding.parameter(position).kind == Kind::Text) lua_tostring(mState, position);
    }
}

// `mPinned` grows only after `pin` returns: if the third argument raises an error, it is 2, and
// the destructor leaves the unset entries alone.
inline void Call::pinObjects() {
    for (; mPinned < mBinding.native.parameterCount; ++mPinned) mObjects[mPinned] = pin(mPinned + 1);
}

inline Call::PinnedObject Call::pin(int position) const {
    const Parameter& parameter = mBinding.parameter(position);
    if (!parameter.type || parameter.kind == Kind::ClassTable) return {};
    auto* box = static_cast<Box*>(userData(position));
    if (box && !box->isGone()) {
        box->pin();
        return {box, box->pointerAs(*parameter.type)};
    }
    // For other parameters nil is no error and becomes a null pointer, but a method needs a living
    // self.
    if (parameter.kind == Kind::Self) raiseSelfError(mState, mBinding);
    if (box) raiseError(mState, "argument #%d of '%s' no longer exists", position, mBinding.name);
    return {};
}

Call::~Call() {
    for (int index = 0; index < mPinned; ++index) {
        if (Box* box = mObjects[index].box) box->unpin();
    }
}

// The order of the handlers matters: without the first, the last would replace a Lua error with
// "unknown exception".
void Call::invoke() {
    try {
        mBinding.native.invoke(*this, mBinding.native.function);
    } catch (void*) {  // Lua throws its own errors as a pointer.
        throw;
    } catch (const std::exception& exception) {
        raiseError(mState, "error in function '%s': %s", mBinding.name, exception.what());
    } catch (...) {
        raiseError(mState, "error in function '%s': unknown exception", mBinding.name);
    }
}

// Runs up to `given`, so defaults are not echoed. A value that the native function wrote back is
// already in its slot.
inline void Call::pushEchoes(int given) const {
    const Echo echo = mBinding.options.echo;
    if (echo == Echo::None) return;
    for (int position = 1; position <= given; ++position) {
        const Parameter& parameter = mBinding.parameter(position);
        if (parameter.kind == Kind::Text && (parameter.isReference || echo == Echo::AllTexts)) {
            // Stops at the first zero byte, and gives an empty string for nil.
            pushCString(text(position).data());
        } else if (parameter.isReference) {
            lua_pushvalue(mState, position);
        }
    }
}

bool Call::boolean(int position) const { return lua_toboolean(mState, position); }

double Call::number(int position) const { return lua_tonumber(mState, position); }

std::string_view Call::text(int position) const {
    size_t size = 0;
    const char* bytes = lua_tolstring(mState, position, &size);
    return {bytes ? bytes : "", size};
}

void* Call::userData(int position) const { return lua_touserdata(mState, position); }

LuaHandler Call::handler(int position) const {
    return LuaHandler::adopt(LuaEngine::addScriptHandler(mState, position));
}

bool Call::giveUpObject(int position) const {
    Box* box = mObjects[position - 1].box;
    return box && box->giveUp();
}

void Call::pushBoolean(bool value) const { lua_pushboolean(mState, value); }

void Call::pushNumber(double value) const { lua_pushnumber(mState, value); }

void Call::pushText(std::string_view value) const { pushValue(mState, value); }

void Call::pushCString(const char* value) const { lua_pushstring(mState, value); }

void Call::pushUserData(void* value) const { lua_pushlightuserdata(mState, value); }

void Call::writeBack(int position) const { lua_replace(mState, position); }

}  // namespace engine::lua
