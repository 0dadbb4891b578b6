#pragma once

#include "engine/base/Object.h"

namespace engine::lua {

/// What scripts know of a native type. `Module` fills it in when the type is declared.
struct Type {
    const char* name = nullptr;
    const Type* base = nullptr;
    void* (*toBase)(void* pointer) = nullptr;
    /// The checked cast from an engine object; null for a type that cannot be part of one.
    void* (*fromObject)(Object* object) = nullptr;
};

template <class T>
inline Type typeOf;

}  // namespace engine::lua
