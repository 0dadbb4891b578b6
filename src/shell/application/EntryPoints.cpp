// The natives that start the game, end it and ask about it.

#include <memory>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/host/JniSupport.h"
#include "engine/scene/View.h"
#include "platform/JavaClasses.h"
#include "shell/ScriptCalls.h"
#include "shell/application/GameApplication.h"
#include "shell/application/Screenshot.h"
#include "shell/driver/GamePrecedure.h"

using engine::guarded;
using engine::JniSupport;

namespace {

// Empty until nativeInit fills it and again after nativeOnDestroy, so code that uses it has to
// check first.
engine::Immortal<std::unique_ptr<GameApplication>> gApplication;

}  // namespace

// The Java VM calls this when it loads the library. The VM pointer is stored first, for later JNI
// work, and the return value states the JNI version that the library needs.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JniSupport::setJavaVM(vm);
    engine::logTagged(kGameLogTag, "1\t\tJNI_OnLoad");
    return JNI_VERSION_1_6;
}

// The view gets its frame size before the application is built and run. On a repeated call the new
// application is constructed before the assignment destroys the old one.
ENGINE_NATIVE(void, EngineRenderer, nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    engine::logTagged(kGameLogTag, "%s", __func__);
    guarded([&] {
        engine::View::instance().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
        *gApplication = std::make_unique<GameApplication>();
        (*gApplication)->run();
    });
}

ENGINE_NATIVE(void, EngineActivity, nativeOnDestroy)(JNIEnv*, jclass) {
    guarded([] {
        // The application is told about the exit while it still exists, and only then destroyed.
        // The check covers a destroy that arrives without a preceding nativeInit.
        if (*gApplication) (*gApplication)->applicationWillGoToExit();
        gApplication->reset();
    });
}

ENGINE_NATIVE(jstring, EngineHelper, nativeGameSnapshot)(JNIEnv*, jclass) {
    return guarded([] { return JniSupport::string2jstring(GamePrecedure::Get()->gameSnapshot()); });
}

ENGINE_NATIVE(jboolean, EngineHelper, nativeHasEnterMainFrame)(JNIEnv*, jclass) {
    // Every state other than the loading scene counts as having entered the main frame.
    return guarded([] { return !GamePrecedure::Get()->isInLoadingScene(); });
}

ENGINE_NATIVE(jint, EngineHelper, nativeGetServerId)(JNIEnv*, jclass) {
    return guarded([] { return GamePrecedure::Get()->getServerID(); });
}

ENGINE_NATIVE(void, EngineHelper, nativeReEnterLoadingFrame)(JNIEnv*, jclass) {
    guarded([] { GamePrecedure::Get()->tryReEnterLoading(); });
}

ENGINE_NATIVE(void, EngineHelper, nativeAskLogoutFromMainFrameToLoadingFrame)(JNIEnv*, jclass) {
    // Leaves the logout to the scripts; when they have not been started, the call does nothing.
    guarded([] { callScript("askLogoutFromMainFrameToLoadingFrame"); });
}

GAME_NATIVE(jboolean, platform_dravix_ZIRKActivity, nativeScreenShot)
(JNIEnv*, jclass, jstring path, jint x, jint y, jint width, jint height) {
    // The Java string is converted to a C++ one first, and the result of screenShot goes back to
    // Java as the return value.
    return guarded([&] { return screenShot(JniSupport::jstring2string(path), x, y, width, height); });
}
