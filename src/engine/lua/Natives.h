#pragma once

#include <cstring>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>

#include "engine/lua/Conversions.h"

/// Turns a C++ function into a `Native`: a list of parameters to check, and one small function that converts and calls.
namespace engine::lua::detail {

template <class... P>
struct List {};

/// The parameters of a function. Those of a member function begin with its object.
template <class R, class... P>
List<P...> parametersOf(R (*)(P...));
template <class R, class C, class... P>
List<C&, P...> parametersOf(R (C::*)(P...));
template <class R, class C, class... P>
List<const C&, P...> parametersOf(R (C::*)(P...) const);

/// A lambda becomes a function pointer, so that all of one signature share their code.
template <class F>
auto asPointer(F function) {
    if constexpr (std::is_class_v<F>) {
        return +function;
    } else {
        return function;
    }
}

template <class F, class... Arguments>
void invokeWith(const Call& call, const F& function, Arguments&&... arguments) {
    if constexpr (std::is_void_v<decltype(std::invoke(function, arguments.get()...))>) {
        std::invoke(function, arguments.get()...);
    } else {
        push(call, std::invoke(function, arguments.get()...));
    }
    (arguments.writeBack(call), ...);
}

/// `kFirst` is the stack position of the first parameter.
template <class F, int kFirst, class Indices, class... P>
struct Invoker;

template <class F, int kFirst, int... kIndex, class... P>
struct Invoker<F, kFirst, std::integer_sequence<int, kIndex...>, P...> {
    static void invoke(const Call& call, const void* stored) {
        F function;
        std::memcpy(&function, stored, sizeof function);
        invokeWith(call, function, Argument<P>(call, kFirst + kIndex)...);
    }
};

template <int kFirst, class... P, class F>
Native makeNative(F function, const Parameter* parameters) {
    constexpr int kCount = kFirst - 1 + sizeof...(P);
    static_assert(kCount <= Binding::kMaxParameters && sizeof function <= sizeof(Native::function));
    Native native{
        parameters, kCount, Invoker<F, kFirst, std::make_integer_sequence<int, sizeof...(P)>, P...>::invoke, {}};
    std::memcpy(native.function, &function, sizeof function);
    return native;
}

template <class F, class... P>
Native globalFunction(F function, List<P...>) {
    static constexpr std::array<Parameter, sizeof...(P)> kParameters{Argument<P>::kParameter...};
    return makeNative<1, P...>(function, kParameters.data());
}

template <class T, class F, class... P>
Native staticFunction(F function, List<P...>) {
    static constexpr Parameter kParameters[] = {{Kind::ClassTable, &typeOf<T>}, Argument<P>::kParameter...};
    return makeNative<2, P...>(function, kParameters);
}

/// `Self` may be a reference to any C++ base of T; the script's object is checked as a T.
template <class T, class F, class Self, class... P>
Native memberFunction(F function, List<Self, P...>) {
    constexpr bool kIsConst = std::is_const_v<std::remove_reference_t<Self>>;
    static constexpr Parameter kParameters[] = {{Kind::Self, &typeOf<T>, kIsConst}, Argument<P>::kParameter...};
    return makeNative<1, T&, P...>(function, kParameters);
}

/// A variable's text ends at its first zero byte.
inline const char* variableValue(const std::string& text) { return text.c_str(); }
template <class Value>
const Value& variableValue(const Value& value) {
    return value;
}

/// Reads or writes a data member, or an element of one that is an array.
template <class T, class Member>
struct Accessor {
    Member T::*member;

    decltype(auto) operator()(T& self) const { return variableValue(self.*member); }
    void operator()(T& self, Member value) const { self.*member = std::move(value); }
};

template <class T, class Array>
struct ElementAccessor {
    using Element = Plain<decltype(std::declval<Array&>()[0])>;

    Array T::*member;

    decltype(auto) operator()(T& self, int index) const { return variableValue((self.*member)[index]); }
    void operator()(T& self, int index, Element value) const { (self.*member)[index] = std::move(value); }
};

template <class T, class... Args>
auto construct(Args... args) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return makeRef<T>(std::forward<Args>(args)...);
    } else {
        return std::make_unique<T>(std::forward<Args>(args)...);
    }
}

}  // namespace engine::lua::detail
