// The natives through which the host runs the engine: frames, touches, and the way to the background and back.

#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/host/JniSupport.h"
#include "engine/host/Native.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

void touch(TouchPhase phase, jint id, jfloat x, jfloat y) {
    guarded([&] { Director::instance().handleTouch(phase, id, {x, y}); });
}

/// Before the launch and after the end there is nobody to tell.
void tellApplication(void (Application::*event)()) {
    guarded([&] {
        if (Application* application = Application::current()) (application->*event)();
    });
}

}  // namespace

ENGINE_NATIVE(jdouble, EngineRenderer, nativeRender)(JNIEnv*, jclass) {
    guarded([] { Director::instance().mainLoop(); });
    return Director::instance().getAnimationInterval();
}

ENGINE_NATIVE(void, EngineRenderer, nativeTouchBegin)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch(TouchPhase::Began, id, x, y);
}

ENGINE_NATIVE(void, EngineRenderer, nativeTouchMove)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch(TouchPhase::Moved, id, x, y);
}

ENGINE_NATIVE(void, EngineRenderer, nativeTouchEnd)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch(TouchPhase::Ended, id, x, y);
}

ENGINE_NATIVE(void, EngineRenderer, nativeTouchCancel)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch(TouchPhase::Cancelled, id, x, y);
}

ENGINE_NATIVE(void, EngineRenderer, nativeOnPause)(JNIEnv*, jclass) {
    tellApplication(&Application::applicationDidEnterBackground);
}

ENGINE_NATIVE(void, EngineRenderer, nativeOnResume)(JNIEnv*, jclass) {
    guarded([] { NotificationCenter::instance().postNotification(kEventComeToForeground); });
    tellApplication(&Application::applicationWillEnterForeground);
}

ENGINE_NATIVE(void, EngineHelper, nativeGameDestroy)(JNIEnv*, jclass) {
    tellApplication(&Application::applicationWillGoToExit);
}

ENGINE_NATIVE(void, EngineHelper, nativePurgeCachedData)(JNIEnv*, jclass) {
    tellApplication(&Application::purgeCachedData);
}

ENGINE_NATIVE(jboolean, EngineRenderer, nativeSaveFrame)(JNIEnv*, jclass, jstring path) {
    return guarded(
        [&] { return Director::instance().captureFrame().save(JniSupport::jstring2string(path), ImageFormat::Png); });
}

ENGINE_NATIVE(jstring, EngineHelper, nativeTakeLog)(JNIEnv*, jclass) {
    return guarded([] { return JniSupport::string2jstring(takeLog()); });
}

}  // namespace engine
