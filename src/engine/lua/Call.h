#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/lua/Binding.h"
#include "engine/lua/Box.h"
#include "engine/lua/LuaHandler.h"

namespace engine::lua {

/// A Lua number as an integer: truncated toward zero and held within the range of 32 (or 64) bits, so that a negative
/// number is 0 when unsigned. A narrower type keeps the low bits of that.
template <class T>
T toInteger(double number) {
    using Wide = std::conditional_t<(sizeof(T) > sizeof(int)), T,
                                    std::conditional_t<std::is_unsigned_v<T> && (sizeof(T) > 1), unsigned, int>>;
    using Limits = std::numeric_limits<Wide>;
    if (number >= static_cast<double>(Limits::max())) return static_cast<T>(Limits::max());
    if (number > static_cast<double>(Limits::min())) return static_cast<T>(static_cast<Wide>(number));
    return number < 0 ? static_cast<T>(Limits::min()) : 0;
}

/// One call of a binding whose arguments have passed their checks: what the templates of `Conversions.h` read their
/// arguments from and push their results to. Positions are those of the Lua stack. Every object among the arguments
/// exists, and is kept alive until the call ends.
class Call {
public:
    /// Makes the call with the `given` values on the stack, and returns the number of its results. A C++ exception
    /// becomes a Lua error.
    static int run(lua_State* state, const Binding& binding, int given);

    lua_State* state() const { return mState; }

    bool boolean(int position) const;
    double number(int position) const;
    /// All bytes of the string, followed by a zero byte; empty for nil.
    std::string_view text(int position) const;
    void* userData(int position) const;
    LuaHandler handler(int position) const;
    /// The object as the parameter's type; null for nil.
    void* object(int position) const { return mObjects[position - 1].pointer; }
    /// Whether the script had a claim to give up.
    bool giveUpObject(int position) const;

    void pushBoolean(bool value) const;
    void pushNumber(double value) const;
    void pushText(std::string_view value) const;
    void pushCString(const char* value) const;
    void pushUserData(void* value) const;
    /// Pops the value that the native function left in a reference parameter, to be echoed in its place.
    void writeBack(int position) const;

private:
    struct PinnedObject {
        Box* box;
        void* pointer;
    };

    Call(lua_State* state, const Binding& binding) : mState(state), mBinding(binding) {}
    ~Call();

    void completeArguments(int given) const;
    void pinObjects();
    PinnedObject pin(int position) const;
    void invoke();
    void pushEchoes(int given) const;

    lua_State* mState;
    const Binding& mBinding;
    /// By position. Only the first `mPinned` are set: clearing the rest would take a good part of a short call's time.
    std::array<PinnedObject, Binding::kMaxParameters> mObjects;
    int mPinned = 0;
};

}  // namespace engine::lua
