#include "engine/host/Dialogs.h"

#include <utility>

#include "engine/host/Java.h"
#include "engine/host/JniSupport.h"
#include "engine/host/Native.h"

namespace engine {
namespace {

DialogOkCallback gOnOk;
EditTextCallback gOnEditText;

/// Takes a copy, because the callback may show the next dialog and so replace itself.
template <typename Callback, typename... Args>
void answer(Callback callback, const Args&... args) {
    if (callback) callback(args...);
}

}  // namespace

void showDialogJNI(const std::string& message, const std::string& title, DialogOkCallback onOk, int tag) {
    gOnOk = std::move(onOk);
    engineHelper.call("showDialog", title, message, tag, "");
}

void showEditTextDialogJNI(const std::string& title, const std::string& message, const EditTextStyle& style,
                           EditTextCallback onAnswer) {
    gOnEditText = std::move(onAnswer);
    engineHelper.call("showEditTextDialog", title, message, style.inputMode, style.inputFlag, style.returnType,
                      style.maxLength);
}

ENGINE_NATIVE(void, EngineHelper, nativeDialogOkCallback)(JNIEnv*, jclass, jint tag) {
    guarded([&] { answer(gOnOk, tag); });
}

ENGINE_NATIVE(void, EngineHelper, nativeSetEditTextDialogResult)(JNIEnv*, jclass, jbyteArray text) {
    guarded([&] { answer(gOnEditText, JniSupport::bytes2string(text), false); });
}

ENGINE_NATIVE(void, EngineHelper, nativeSetEditTextDialogCancelResult)(JNIEnv*, jclass, jbyteArray text) {
    guarded([&] { answer(gOnEditText, JniSupport::bytes2string(text), true); });
}

}  // namespace engine
