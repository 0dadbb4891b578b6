#include "engine/host/Java.h"

#include "engine/host/JniSupport.h"

namespace engine {
namespace {

constexpr jint kLocalReferencesPerCall = 32;

}  // namespace

JavaCall::JavaCall(const char* classPath, const char* method, const char* signature) : mEnv(JniSupport::env()) {
    if (!mEnv) return;
    if (mEnv->PushLocalFrame(kLocalReferencesPerCall) != JNI_OK) {
        mEnv->ExceptionClear();
        mEnv = nullptr;
        return;
    }
    mClass = mEnv->FindClass(classPath);
    if (mClass) mMethod = mEnv->GetStaticMethodID(mClass, method, signature);
    // A host may leave out what it cannot do, so a failed lookup is not worth a report.
    mEnv->ExceptionClear();
}

JavaCall::~JavaCall() {
    if (mEnv) mEnv->PopLocalFrame(nullptr);
}

jvalue JavaCall::argument(bool value) const {
    jvalue result{};
    result.z = value ? JNI_TRUE : JNI_FALSE;
    return result;
}

jvalue JavaCall::argument(int value) const {
    jvalue result{};
    result.i = value;
    return result;
}

jvalue JavaCall::argument(float value) const {
    jvalue result{};
    result.f = value;
    return result;
}

jvalue JavaCall::argument(std::string_view text) const {
    jvalue result{};
    result.l = JniSupport::string2jstring(text);
    return result;
}

template <typename R>
JavaResult<R> JavaCall::invoke(const jvalue* arguments) const {
    if constexpr (std::is_void_v<R>) {
        mEnv->CallStaticVoidMethodA(mClass, mMethod, arguments);
        return !clearException();
    } else if constexpr (std::is_same_v<R, std::string>) {
        jobject text = mEnv->CallStaticObjectMethodA(mClass, mMethod, arguments);
        if (clearException()) return std::nullopt;
        return JniSupport::jstring2string(static_cast<jstring>(text));
    } else {
        R value{};
        if constexpr (std::is_same_v<R, bool>) value = mEnv->CallStaticBooleanMethodA(mClass, mMethod, arguments);
        if constexpr (std::is_same_v<R, int>) value = mEnv->CallStaticIntMethodA(mClass, mMethod, arguments);
        if constexpr (std::is_same_v<R, float>) value = mEnv->CallStaticFloatMethodA(mClass, mMethod, arguments);
        if (clearException()) return std::nullopt;
        return value;
    }
}

template JavaResult<void> JavaCall::invoke<void>(const jvalue*) const;
template JavaResult<bool> JavaCall::invoke<bool>(const jvalue*) const;
template JavaResult<int> JavaCall::invoke<int>(const jvalue*) const;
template JavaResult<float> JavaCall::invoke<float>(const jvalue*) const;
template JavaResult<std::string> JavaCall::invoke<std::string>(const jvalue*) const;

bool JavaCall::clearException() const {
    if (!mEnv->ExceptionCheck()) return false;
    mEnv->ExceptionDescribe();  // prints the stack trace, and clears
    return true;
}

}  // namespace engine
