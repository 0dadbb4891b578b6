#pragma once

#include <jni.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// What a Java method gave: nothing when there is no VM, the host lacks the method, or it threw.
/// For a void method, whether it ran.
template <typename R>
using JavaResult = std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>;

/// One call of a static Java method whose signature is known only at run time; code that knows its
/// types uses JavaClass. Every reference made for the call is freed with this object, and no Java
/// exception outlives it.
class JavaCall {
public:
    JavaCall(const char* classPath, const char* method, const char* signature);
    ~JavaCall();
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    /// Whether the method was found. Nothing else may be asked of a call whose method was not.
    explicit operator bool() const { return mMethod != nullptr; }

    jvalue argument(bool value) const;
    jvalue argument(int value) const;
    jvalue argument(float value) const;
    jvalue argument(std::string_view text) const;
    jvalue argument(const char* text) const { return argument(std::string_view(text)); }

    /// R is void, bool, int, float or std::string. It and the arguments must match the signature.
    template <typename R>
    JavaResult<R> invoke(const jvalue* arguments) const;

private:
    bool clearException() const;

    JNIEnv* mEnv = nullptr;
    jclass mClass = nullptr;
    jmethodID mMethod = nullptr;
};

/// How a C++ type is written in a JNI signature.
template <typename T>
constexpr const char* javaTypeCode() {
    if constexpr (std::is_void_v<T>) {
        return "V";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "Z";
    } else if constexpr (std::is_same_v<T, int>) {
        return "I";
    } else if constexpr (std::is_same_v<T, float>) {
        return "F";
    } else {
        static_assert(std::is_convertible_v<const T&, std::string_view>, "Java takes bool, int, float and texts");
        return "Ljava/lang/String;";
    }
}

/// A Java class whose static methods the library calls. The signature follows from the C++ types:
///
///     int status = engineHelper.call<int>("getNetworkStatus").value_or(0);
///     engineHelper.call("openUrlOutside", url);
class JavaClass {
public:
    constexpr explicit JavaClass(const char* path) : mPath(path) {}

    template <typename R = void, typename... Args>
    JavaResult<R> call(const char* method, const Args&... args) const {
        const std::string signature = (std::string("(") + ... + javaTypeCode<Args>()) + ")" + javaTypeCode<R>();
        const JavaCall call(mPath, method, signature.c_str());
        if (!call) return {};
        const std::array<jvalue, sizeof...(Args)> arguments{call.argument(args)...};
        return call.invoke<R>(arguments.data());
    }

private:
    const char* mPath;
};

inline constexpr JavaClass engineHelper{"com/pelomar/engine/EngineHelper"};

}  // namespace engine
