#pragma once

#include <type_traits>

#include "engine/lua/Natives.h"

/// The binder: one line for each thing that scripts may use.
///
///     Module module(state);
///     module.constant("TOOLS_TYPE", 6).function("getTeamLockPic", getTeamLockPic);
///     module.type<VaribleManager, ConfigFile>("VaribleManager")
///         .function("getInstance", &VaribleManager::getInstance)
///         .method("load", &ConfigFile::load, defaults(true))
///         .method("isEmpty", [](const ConfigFile& file) { return file.size() == 0; })
///         .variable("name", &VaribleManager::name);
///
/// A function is a function pointer, a member pointer or a lambda that captures nothing. Its signature decides the
/// checks, the conversions and the error texts. All arguments are checked before any is converted, and an extra one
/// is refused. A name that is bound again gains an overload; the last bound is tried first.
///
/// | parameter                       | accepts                   | arrives as                                         |
/// |---------------------------------|---------------------------|----------------------------------------------------|
/// | integer, enumeration, float     | number, numeric string    | see `toInteger`                                    |
/// | bool                            | boolean, nil              | false for nil                                      |
/// | string, string_view, const char*| string, number, nil       | the text up to its first zero byte; empty for nil  |
/// | `Bytes`                         | the same                  | every byte; `first(length)` checks a length        |
/// | T, T&, const T&                 | a T or a derived object   | the object                                         |
/// | T*, Ref<T>                      | the same; nil by `orNil`  | the object, or null                                |
/// | `Given<T>`                      | as T*                     | the object, which the script no longer owns        |
/// | `LuaHandler`                    | function                  | a reference to it                                  |
/// | void*                           | userdata, nil             | its address                                        |
///
/// A `const std::string&`, `std::string&` or `int&` argument is echoed: returned again, after the result, with the
/// value that the call left in it.
///
/// | result                          | the script gets                                                                |
/// |---------------------------------|--------------------------------------------------------------------------------|
/// | number, enumeration, bool       | a number, a boolean                                                            |
/// | string, string_view             | every byte                                                                     |
/// | const char*                     | the text up to its first zero byte, or nil                                     |
/// | T*, `LuaObject`, T& (no copy)   | the object, borrowed, or nil; T must be `Trackable`                            |
/// | T, unique_ptr<T>, Ref<T>        | a copy or the object, which is the script's until Lua collects it              |
/// | optional<T>                     | as T, or nil                                                                   |
///
/// No script reaches freed memory: using an object that is gone raises a Lua error, and the objects of a call outlive
/// it. To refuse a call, throw; the script gets a Lua error with the exception's text. Names must be string literals.
namespace engine::lua {

/// The values of the last parameters, for arguments that the script leaves out. A pointer's default is `nullptr`.
template <class... Values>
Options defaults(Values... values) {
    static_assert(sizeof...(Values) <= Options::kMaxDefaults);
    return {{values...}, sizeof...(Values)};
}

/// The function's pointer parameters may be null.
inline constexpr Options orNil{{}, 0, Echo::BySignature, true};
/// Whatever the signature says, every text argument is echoed, or no argument is.
inline constexpr Options echo{{}, 0, Echo::AllTexts};
inline constexpr Options noEcho{{}, 0, Echo::None};
inline constexpr Options noOptions;

/// Combines options: `defaults("") | noEcho`.
Options operator|(const Options& left, const Options& right);

/// A table that bindings are added to: the globals, or a class table.
class Scope {
protected:
    Scope(lua_State* state, const Type* type, Echo echo) : mState(state), mType(type), mEcho(echo) {}

    void addConstant(const char* name, double value) const;
    void addFunction(const char* name, const Native& native, const Options& options) const;
    void addConstructor(const Native& native, const Options& options) const;
    void addCreator(const Native& native) const;
    void addDelete(const Parameter* self) const;
    void addAutorelease(const Parameter* self) const;
    void addVariable(const char* name, const Native& getter, const Native* setter) const;
    void addArray(const char* name, size_t length, const Native& getter, const Native& setter) const;
    void addClass(const char* name, const Type& type, const char* baseName) const;

    template <class T, class Native = T>
    void declare(const char* name) const {
        typeOf<T>.name = name;
        if constexpr (std::is_polymorphic_v<Native>) {
            typeOf<T>.fromObject = [](Object* object) -> void* { return dynamic_cast<Native*>(object); };
        }
        declareType(mState, typeOf<T>);
    }

    lua_State* mState;
    const Type* mType;  ///< Null for the globals.
    Echo mEcho;

private:
    void pushTable() const;
    void bind(const char* key, Binding binding) const;
};

/// The class table of T. Its functions are called on the table (`Sprite:create(...)`), its methods on an object.
template <class T>
class Class : public Scope {
public:
    Class(lua_State* state, Echo echo) : Scope(state, &typeOf<T>, echo) {}

    template <class Number>
    Class& constant(const char* name, Number value) {
        addConstant(name, static_cast<double>(value));
        return *this;
    }

    template <class F>
    Class& function(const char* name, F function, const Options& options = noOptions) {
        const auto pointer = detail::asPointer(function);
        addFunction(name, detail::staticFunction<T>(pointer, decltype(detail::parametersOf(pointer))()), options);
        return *this;
    }

    /// A member function, or a function whose first parameter is a reference to the object.
    template <class F>
    Class& method(const char* name, F function, const Options& options = noOptions) {
        addFunction(name, member(function), options);
        return *this;
    }

    /// Adds `new`, whose object lives until the script deletes it or gives it away, and `new_local` and the call form
    /// (`Point(1, 2)`), whose objects Lua collects.
    template <class... Args>
    Class& constructor(const Options& options = noOptions) {
        return factory(&detail::construct<T, Args...>, options);
    }

    /// `constructor` with a function that makes the object and returns it by value, `Ref` or `unique_ptr`.
    template <class F>
    Class& factory(F function, const Options& options = noOptions) {
        const auto pointer = detail::asPointer(function);
        addConstructor(detail::staticFunction<T>(pointer, decltype(detail::parametersOf(pointer))()), options);
        return *this;
    }

    /// Adds `create`, which does what `new` does without arguments.
    Class& creator() {
        addCreator(detail::staticFunction<T>(&detail::construct<T>, detail::List<>()));
        return *this;
    }

    /// Adds `autorelease` to an engine object: the script's ownership passes to the pool, and the object is returned.
    Class& autorelease() {
        static constexpr Parameter kSelf{Parameter::Kind::Self, &typeOf<Object>};
        addAutorelease(&kSelf);
        return *this;
    }

    /// Adds `delete`, which ends the script's ownership. It leaves alone what the script merely borrows.
    Class& destructor() {
        static constexpr Parameter kSelf{Parameter::Kind::Self, &typeOf<T>};
        addDelete(&kSelf);
        return *this;
    }

    /// A data member that scripts read and write. One of class type is read as a copy.
    template <class Member, class Owner>
    Class& variable(const char* name, Member Owner::*field) {
        const detail::Accessor<T, Member> accessor{field};
        const Native setter = detail::memberFunction<T>(accessor, detail::List<T&, Member>());
        addVariable(name, detail::memberFunction<T>(accessor, detail::List<T&>()), &setter);
        return *this;
    }

    /// A variable that is read and written through two methods.
    template <class Getter, class Setter>
    Class& variable(const char* name, Getter get, Setter set) {
        const Native setter = member(set);
        addVariable(name, member(get), &setter);
        return *this;
    }

    /// A data member that is a built-in array or a `std::array`. Scripts index it from 0.
    template <class Array, class Owner>
    Class& array(const char* name, Array Owner::*field) {
        using Accessor = detail::ElementAccessor<T, Array>;
        using Element = typename Accessor::Element;
        addArray(name, sizeof(Array) / sizeof(Element),
                 detail::memberFunction<T>(Accessor{field}, detail::List<T&, int>()),
                 detail::memberFunction<T>(Accessor{field}, detail::List<T&, int, Element>()));
        return *this;
    }

    /// A read-only variable that gives the object as a C++ base which is not its base in Lua.
    template <class Base>
    Class& baseCast(const char* name) {
        addVariable(name, member([](T& self) { return LuaObject(static_cast<Base*>(&self), &self); }), nullptr);
        return *this;
    }

    /// A class whose table is the field `name` of this one. `typeName` is its full name, "Outer::Inner".
    template <class Inner>
    Class<Inner> nested(const char* name, const char* typeName) {
        declare<Inner>(typeName);
        addClass(name, typeOf<Inner>, "");
        return {mState, mEcho};
    }

private:
    template <class F>
    static Native member(F function) {
        const auto pointer = detail::asPointer(function);
        return detail::memberFunction<T>(pointer, decltype(detail::parametersOf(pointer))());
    }
};

/// The global table of a Lua state.
class Module : public Scope {
public:
    /// `echo` holds for the functions that do not say otherwise.
    explicit Module(lua_State* state, Echo echo = Echo::BySignature) : Scope(state, nullptr, echo) {}

    template <class Number>
    Module& constant(const char* name, Number value) {
        addConstant(name, static_cast<double>(value));
        return *this;
    }

    template <class F>
    Module& function(const char* name, F function, const Options& options = noOptions) {
        const auto pointer = detail::asPointer(function);
        addFunction(name, detail::globalFunction(pointer, decltype(detail::parametersOf(pointer))()), options);
        return *this;
    }

    /// Declares a class. `Base`, which must be declared already, is the class whose members its objects also answer.
    template <class T, class Base = void>
    Class<T> type(const char* name) {
        if constexpr (std::is_void_v<Base>) {
            return type<T>(name, "");
        } else {
            typeOf<T>.base = &typeOf<Base>;
            typeOf<T>.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
            return type<T>(name, typeOf<Base>.name);
        }
    }

    /// Declares a class whose base is no more than the name of a declared type.
    template <class T>
    Class<T> type(const char* name, const char* baseName) {
        declare<T>(name);
        addClass(name, typeOf<T>, baseName);
        return {mState, mEcho};
    }

    /// Declares a type without a class table: scripts can only pass its objects on.
    template <class T>
    Module& opaque(const char* name) {
        declare<T>(name);
        return *this;
    }

    /// Declares a second name for T, which scripts see as a type of its own and reach with `tolua.cast`.
    template <class T>
    Module& alias(const char* name) {
        declare<Alias<T>, T>(name);
        return *this;
    }
};

}  // namespace engine::lua
