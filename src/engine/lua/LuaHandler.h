#pragma once

#include <initializer_list>
#include <utility>

#include "engine/lua/LuaValue.h"

namespace engine {

/// Keeps a script's function for native code to call later, and lets it go when replaced or destroyed. A bound
/// function gets one by taking a `LuaHandler` parameter. Main thread only.
///
/// The function may destroy the handler that is calling it. An empty handler, and one that has outlived its engine,
/// calls nothing and gives 0.
class LuaHandler {
public:
    LuaHandler() = default;
    LuaHandler(LuaHandler&& other) noexcept : mReference(std::exchange(other.mReference, 0)) {}
    LuaHandler& operator=(LuaHandler other) noexcept {
        std::swap(mReference, other.mReference);
        return *this;
    }
    ~LuaHandler();

    /// Takes over a reference number. Numbers are never used twice, so a stale one is harmless.
    static LuaHandler adopt(int reference);

    int reference() const { return mReference; }
    explicit operator bool() const { return mReference != 0; }

    /// Calls the function; results and errors are as `LuaEngine` describes them.
    int call(std::initializer_list<LuaValue> arguments) const;

    /// Calls it with the event's name and, unless null, the object. An engine object is typed `typeName`, by default
    /// "Object"; any other keeps its own class.
    int sendEvent(std::string_view name, const LuaObject& object = {}, const char* typeName = nullptr) const;

private:
    int mReference = 0;
};

}  // namespace engine
