// The natives through which the channel's SDK and the activity report to the current platform.

#include "engine/base/Log.h"
#include "engine/host/JniSupport.h"
#include "platform/JavaClasses.h"
#include "platform/libPlatformManager.h"

namespace {

// Shared by the login and payment results; their other codes count as failures.
constexpr jint kSuccess = 0;
/// The update check's codes above this one mean that the channel is still updating the application.
constexpr jint kLastUpdateEndCode = 1;

// Used inside the lambdas below, so Java strings are converted only when there is a platform to
// receive them.
constexpr auto textOf = engine::JniSupport::jstring2string;

/// A result that arrives while no platform is current is dropped.
template <class Report>
void toPlatform(Report report) {
    // The platform is looked up anew for each report and tested once here, which lets the reports
    // take it by reference.
    engine::guarded([&] {
        if (libPlatform* platform = libPlatformManager::getPlatform()) report(*platform);
    });
}

}  // namespace

// The export has to exist for Java to call it, but the result of the initialisation is ignored.
ENGINE_NATIVE(void, EngineHelper, nativeNotifyPlatformInitResult)(JNIEnv*, jclass, jint) {}

ENGINE_NATIVE(void, EngineHelper, nativeNotifyPlatformGameUpdateResult)
(JNIEnv*, jclass, jint code, jint, jint, jstring message) {
    // Codes up to and including 1 go on to the listeners, while 2 or more end here. What passes is
    // always broadcast as true, with the host's message.
    if (code > kLastUpdateEndCode) return;
    toPlatform([&](libPlatform& platform) {
        engine::logTagged(kGameLogTag, "libPlatformManager::getPlatform()->_boardcastNeedUpdateApp(true)");
        platform._boardcastNeedUpdateApp(true, textOf(message));
    });
}

ENGINE_NATIVE(void, EngineHelper, nativeNotifyPlatformLoginResult)(JNIEnv*, jclass, jint code) {
    // A failed login ends here without a broadcast, so listeners waiting on this path hear of
    // successes only.
    if (code != kSuccess) return;
    toPlatform([](libPlatform& platform) {
        engine::logTagged(kGameLogTag, "libPlatformManager::getPlatform()->_boardcastLoginResult(true)");
        platform._boardcastLoginResult(true, "");
    });
}

// Unlike the login, a payment is reported whether it succeeded or not. The purchase is rebuilt
// from the host's arguments, and the server, role and useIAP fields, which the host does not pass,
// keep their BUYINFO defaults.
ENGINE_NATIVE(void, EngineHelper, nativeNotifyPlatformPayResult)
(JNIEnv*, jclass, jint code, jstring serial, jstring productId, jstring productName, jfloat price, jfloat originalPrice,
 jint count, jstring description) {
    toPlatform([&](libPlatform& platform) {
        BUYINFO purchase;
        purchase.cooOrderSerial = textOf(serial);
        purchase.productId = textOf(productId);
        purchase.productName = textOf(productName);
        purchase.productPrice = price;
        purchase.productOrignalPrice = originalPrice;
        purchase.productCount = count;
        purchase.description = textOf(description);

        if (code == kSuccess) {
            engine::logTagged(kGameLogTag, "libPlatformManager::getPlatform()->_boardcastBuyinfoSent(true)");
        } else {
            engine::logTagged(kGameLogTag, "libPlatformManager::getPlatform()->_boardcastBuyinfoSent(false,%d)", code);
        }
        // Listeners learn only whether the payment succeeded; the code itself goes no further than
        // the log.
        platform._boardcastBuyinfoSent(code == kSuccess, purchase, "");
    });
}

GAME_NATIVE(void, GameActivity, nativeRequestGameSvrBindTryToOkUser)(JNIEnv*, jclass, jstring tryUser, jstring okUser) {
    toPlatform([&](libPlatform& platform) {
        // The converted strings are temporaries that live until boardcast returns, so a listener
        // that needs them later must copy them.
        platform.boardcast(&platformListener::onRequestBindTryUserToOkUser, textOf(tryUser), textOf(okUser));
    });
}

GAME_NATIVE(void, GameActivity, nativeNotifyTryUserRegistSuccess)(JNIEnv*, jclass) {
    toPlatform([](libPlatform& platform) { platform.boardcast(&platformListener::onTryUserRegistSuccess); });
}

GAME_NATIVE(void, GameActivity, nativeOnPlayMovieEnd)(JNIEnv*, jclass) {
    // Goes through the dedicated broadcast, not boardcast, so a listener removed by an earlier one
    // during this report is still called.
    toPlatform([](libPlatform& platform) { platform._boardcastOnPlayMovieEnd(); });
}

GAME_NATIVE(void, GameActivity, nativeOnShareEngineMessage)(JNIEnv*, jclass, jint success, jstring text) {
    toPlatform([&](libPlatform& platform) {
        engine::log("share result %d: %s", success, textOf(text).c_str());
        // Any value but 0 counts as success. The text is only logged, because the listener method
        // takes no text.
        platform.boardcast(&platformListener::onShareEngineMessage, success != 0);
    });
}

GAME_NATIVE(void, GameActivity, nativeOnMotionShake)(JNIEnv*, jclass) {
    // Reaches the listeners registered with the platform; those of libOS are a separate set.
    toPlatform([](libPlatform& platform) { platform.boardcast(&platformListener::onMotionShake); });
}
