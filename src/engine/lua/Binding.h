#pragma once

#include <cstddef>

#include "engine/lua/LuaValue.h"
#include "engine/lua/Type.h"

struct lua_State;

namespace engine::lua {

class Call;

/// What one position of a call accepts.
struct Parameter {
    enum class Kind {
        ClassTable,
        Self,
        Boolean,
        Number,
        Text,
        UserData,
        Handler,
        Pointer,  ///< An object, or nil where the options allow it.
        Object,
    };

    Kind kind;
    const Type* type = nullptr;
    bool isConst = false;      ///< Shows in the error text only.
    bool isReference = false;  ///< A text or number that is returned again after the result.
};

enum class Echo { BySignature, None, AllTexts };

/// What a signature cannot say about a binding. `Module.h` has the words to write them with.
struct Options {
    static constexpr int kMaxDefaults = 4;

    LuaValue defaults[kMaxDefaults];
    int defaultCount = 0;
    Echo echo = Echo::BySignature;
    bool acceptsNil = false;
};

/// A native function as the binder's templates hand it to the code that checks and calls it.
struct Native {
    const Parameter* parameters;
    int parameterCount;
    void (*invoke)(const Call& call, const void* function);
    /// The bytes of a function pointer, a member pointer or an accessor.
    alignas(void*) std::byte function[2 * sizeof(void*)];
};

/// One native function under one Lua name. It lives in a userdata of its closure, and needs no destructor.
struct Binding {
    static constexpr int kMaxParameters = 8;

    /// Decides which error texts are raised, and whether Lua may collect the result.
    enum class Role { Function, KeptConstructor, Getter, Setter, ElementGetter, ElementSetter };

    const char* name;
    Role role;
    Native native;
    Options options;
    size_t arrayLength = 0;
    /// The overload to try when the arguments do not fit this one.
    const Binding* previous = nullptr;

    const Parameter& parameter(int position) const { return native.parameters[position - 1]; }
    /// Null when the parameter has none.
    const LuaValue* defaultAt(int position) const {
        const int index = position - 1 - (native.parameterCount - options.defaultCount);
        return index >= 0 ? &options.defaults[index] : nullptr;
    }
};

/// Replaces the value on top of the stack with the Lua function of `binding`. If that value is another binding's
/// function, it becomes the previous overload.
void pushBinding(lua_State* state, Binding binding);

/// Calls the getter or setter on top of the stack with the `arguments` values at the bottom, and returns the number of
/// its results. A binding runs in the caller's own frame: that is quicker, and its errors name the script's line.
int callAccessor(lua_State* state, int arguments);

[[noreturn]] void raiseSelfError(lua_State* state, const Binding& binding);
[[noreturn]] void raiseError(lua_State* state, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace engine::lua
