#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Object.h"
#include "engine/lua/Type.h"

namespace engine {

/// A native object on its way to a script, which borrows it: once the object is destroyed, using it raises a Lua
/// error. That is why its class must derive from `Trackable`. Null arrives as nil.
struct LuaObject {
    LuaObject() = default;
    LuaObject(std::nullptr_t) {}
    template <class T>
    LuaObject(const T* object) : LuaObject(const_cast<T*>(object), const_cast<T*>(object)) {}

    /// A base or a member of `owner`, which lives as long as `owner` does.
    template <class Part, class Owner>
    LuaObject(Part* part, Owner* owner) : pointer(part), type(&lua::typeOf<Part>) {
        static_assert(std::is_base_of_v<Trackable, Owner>, "scripts may only point to what is Trackable");
        if constexpr (std::is_base_of_v<Object, Owner>) {
            life = counted = owner;
        } else {
            life = owner;
            if constexpr (std::is_polymorphic_v<Owner>) counted = dynamic_cast<Object*>(owner);
        }
    }

    /// The same object under the script type `typeName`, if it is an engine object of that type.
    LuaObject as(const char* typeName) const {
        LuaObject renamed = *this;
        renamed.wantedType = typeName;
        return renamed;
    }

    explicit operator bool() const { return pointer != nullptr; }

    void* pointer = nullptr;
    const lua::Type* type = nullptr;
    Trackable* life = nullptr;
    Object* counted = nullptr;  ///< The engine object that it is or belongs to, if any.
    const char* wantedType = nullptr;
};

/// One argument of a call into Lua. It refers to its text or object and does not own it.
struct LuaValue {
    enum class Kind { Nil, Boolean, Number, Text, Object };

    LuaValue() = default;
    LuaValue(std::nullptr_t) {}
    template <class T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, int> = 0>
    LuaValue(T value)
        : kind(std::is_same_v<T, bool> ? Kind::Boolean : Kind::Number), number(static_cast<double>(value)) {}
    LuaValue(std::string_view value) : kind(Kind::Text), text(value) {}
    LuaValue(const std::string& value) : LuaValue(std::string_view(value)) {}
    LuaValue(const char* value) : LuaValue(std::string_view(value)) {}
    LuaValue(const LuaObject& value) : kind(Kind::Object), object(value) {}

    Kind kind = Kind::Nil;
    double number = 0;
    std::string_view text;
    LuaObject object;
};

}  // namespace engine
