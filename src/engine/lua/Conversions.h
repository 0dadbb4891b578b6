#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/lua/Call.h"

/// How each C++ type crosses between a script and a native function. `Module.h` lists the rules.
namespace engine::lua {

/// A parameter that is a whole Lua string, zero bytes included. It is valid during the call.
struct Bytes : std::string_view {
    /// For a length that the script passes beside the string: raises a Lua error when it is negative or too long.
    std::string_view first(int length) const {
        if (length < 0 || static_cast<size_t>(length) > size()) throw std::out_of_range("length outside the string");
        return substr(0, length);
    }
};

/// A parameter that is an engine object which the script gives up, as by `delete`, for the native side to keep.
template <class T>
struct Given {
    T* object;
    bool wasOwned;  ///< False when the script had given it up before, or only borrowed it.
};

/// A parameter of the second script name that `Module::alias` gave to T.
template <class T>
struct Alias {
    T* object;
};

namespace detail {

using Kind = Parameter::Kind;

template <class T>
constexpr bool kIsNumber = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

template <class T>
using Plain = std::remove_cv_t<std::remove_reference_t<T>>;

/// Reads the parameter whose type, without const and reference, is T. This first form is for bound classes.
template <class T, class = void>
struct Reader {
    static constexpr Parameter kParameter{Kind::Object, &typeOf<T>};
    static T& read(const Call& call, int position) { return *static_cast<T*>(call.object(position)); }
};

template <>
struct Reader<bool> {
    static constexpr Parameter kParameter{Kind::Boolean};
    static bool read(const Call& call, int position) { return call.boolean(position); }
};

template <class T>
struct Reader<T, std::enable_if_t<kIsNumber<T>>> {
    static constexpr Parameter kParameter{Kind::Number};
    static T read(const Call& call, int position) {
        if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(call.number(position));
        } else {
            return static_cast<T>(toInteger<std::conditional_t<std::is_enum_v<T>, int, T>>(call.number(position)));
        }
    }
};

template <class T>
struct TextReader {
    static constexpr Parameter kParameter{Kind::Text};
    static T read(const Call& call, int position) { return call.text(position).data(); }
};
template <>
struct Reader<const char*> : TextReader<const char*> {};
template <>
struct Reader<std::string> : TextReader<std::string> {};
template <>
struct Reader<std::string_view> : TextReader<std::string_view> {};

template <>
struct Reader<Bytes> {
    static constexpr Parameter kParameter{Kind::Text};
    static Bytes read(const Call& call, int position) { return {call.text(position)}; }
};

template <>
struct Reader<void*> {
    static constexpr Parameter kParameter{Kind::UserData};
    static void* read(const Call& call, int position) { return call.userData(position); }
};

template <>
struct Reader<LuaHandler> {
    static constexpr Parameter kParameter{Kind::Handler};
    static LuaHandler read(const Call& call, int position) { return call.handler(position); }
};

template <class T>
struct Reader<T*> {
    static constexpr Parameter kParameter{Kind::Pointer, &typeOf<std::remove_const_t<T>>, std::is_const_v<T>};
    static T* read(const Call& call, int position) { return static_cast<T*>(call.object(position)); }
};

template <class T>
struct Reader<Ref<T>> : Reader<T*> {};

template <class T>
struct Reader<Given<T>> : Reader<T*> {
    static Given<T> read(const Call& call, int position) {
        return {Reader<T*>::read(call, position), call.giveUpObject(position)};
    }
};

template <class T>
struct Reader<Alias<T>> {
    static constexpr Parameter kParameter{Kind::Pointer, &typeOf<Alias<T>>};
    static Alias<T> read(const Call& call, int position) { return {Reader<T*>::read(call, position)}; }
};

/// Pushes a result. Types are told apart by overloading; what fits no other is a bound class, and is copied.
template <class T>
void push(const Call& call, const Ref<T>& object) {
    pushBorrowed(call.state(), object.get());
}

template <class T>
void push(const Call& call, Ref<T>&& object) {
    pushClaimed(call.state(), object.get(), object);
}

template <class T>
void push(const Call& call, std::unique_ptr<T>&& value) {
    LuaObject object;
    if constexpr (std::is_base_of_v<Trackable, T>) {
        object = value.get();
    } else {
        object.pointer = value.get();
        object.type = &typeOf<T>;
    }
    pushClaimed(call.state(), object, Owned(value.release(), [](void* owned) { delete static_cast<T*>(owned); }));
}

template <class T>
void push(const Call& call, const std::optional<T>& value);

template <class T>
void push(const Call& call, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        call.pushBoolean(value);
    } else if constexpr (kIsNumber<T>) {
        call.pushNumber(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, const char*>) {
        call.pushCString(value);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        call.pushText(value);
    } else if constexpr (std::is_same_v<T, void*>) {
        call.pushUserData(value);
    } else if constexpr (std::is_pointer_v<T> || std::is_same_v<T, LuaObject>) {
        pushBorrowed(call.state(), value);
    } else if constexpr (std::is_base_of_v<Trackable, T> && !std::is_copy_constructible_v<T>) {
        pushBorrowed(call.state(), &value);
    } else {
        push(call, std::make_unique<T>(value));
    }
}

template <class T>
void push(const Call& call, const std::optional<T>& value) {
    value ? push(call, *value) : pushValue(call.state(), nullptr);
}

/// The value of a parameter declared as P, for the length of the call.
template <class P>
class Argument {
    using Source = Reader<Plain<P>>;
    static constexpr bool kIsObject = Source::kParameter.kind == Kind::Object;
    static constexpr bool kIsConst = std::is_const_v<std::remove_reference_t<P>>;
    static constexpr bool kIsOutput = std::is_lvalue_reference_v<P> && !kIsConst && !kIsObject;

public:
    static constexpr Parameter kParameter{Source::kParameter.kind, Source::kParameter.type,
                                          Source::kParameter.isConst || (kIsObject && kIsConst),
                                          kIsOutput || std::is_same_v<P, const std::string&>};

    Argument(const Call& call, int position) : mValue(Source::read(call, position)), mPosition(position) {}

    decltype(auto) get() {
        if constexpr (kIsObject || kIsOutput) {
            return (mValue);
        } else {
            return std::move(mValue);
        }
    }

    void writeBack([[maybe_unused]] const Call& call) const {
        if constexpr (kIsOutput) {
            push(call, mValue);
            call.writeBack(mPosition);
        }
    }

private:
    decltype(Source::read(std::declval<const Call&>(), 0)) mValue;
    int mPosition;
};

}  // namespace detail
}  // namespace engine::lua
