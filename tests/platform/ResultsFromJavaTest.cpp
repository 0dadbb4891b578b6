/*
 * Plays the Java side by calling the native methods with results, and checks what the listeners of
 * the platform and of libOS hear. A listener writes each event into one string, so a single
 * comparison covers which event came, its values and that nothing else came with it. The platform
 * must be registered before a listener is created, because the listener registers itself with the
 * current one. The last tests cover purchases, changes to the listeners during a broadcast, and
 * the choice of platform by name.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/base/Format.h"
#include "platform/GamePlatformInfo.h"
#include "platform/JavaClasses.h"
#include "platform/libOS.h"
#include "platform/libPlatformManager.h"
#include "platform/libQuorin.h"
#include "support/JavaHost.h"

using engine::format;

namespace {

/// Notes what it hears from the current platform and from libOS.
struct Listener final : platformListener, libOSListener {
    // Dereferences the current platform, so startPlatform must have run before.
    Listener() {
        libPlatformManager::getPlatform()->registerListener(this);
        libOS::getInstance()->registerListener(this);
    }

    // The text is appended after formatting, so a percent sign in it is not taken for a
    // placeholder.
    void onUpdate(libPlatform*, bool ok, const std::string& text) override { hear(format("update %d ", ok) + text); }
    void onLogin(libPlatform*, bool ok, const std::string& text) override { hear(format("login %d ", ok) + text); }
    void onBuyinfoSent(libPlatform*, bool ok, const BUYINFO& buy, const std::string& text) override {
        hear(format("buy %d %s %s %s %g %g %d %s [%s]", ok, buy.cooOrderSerial.c_str(), buy.productId.c_str(),
                    buy.productName.c_str(), buy.productPrice, buy.productOrignalPrice, buy.productCount,
                    buy.description.c_str(), text.c_str()));
    }
    void onRequestBindTryUserToOkUser(const std::string& a, const std::string& b) override { hear("bind " + a + b); }
    void onTryUserRegistSuccess() override { hear("registered"); }
    void onShareEngineMessage(bool ok) override { hear(format("share %d", ok)); }
    void onPlayMovieEnd() override { hear("movie"); }
    void onMotionShake() override { hear("shake"); }

    void onInputboxEnter(const std::string& text) override { hear("enter " + text); }
    void onInputboxCancel(const std::string& text) override { hear("cancel " + text); }
    void onMessageboxEnter(int tag) override { hear(format("ok %d", tag)); }
    // Both bases have a method of this name with different parameters. The "os" in front tells
    // which of them was called.
    void onShareEngineMessage(bool ok, const std::string& text) override { hear(format("os share %d", ok) + text); }
    void onPlayMovieEndMessage() override { hear("os movie"); }
    void onMotionShakeMessage() override { hear("os shake"); }

    // The event is noted before the callback runs, so `heard` is up to date when the callback
    // changes the list of listeners.
    void hear(const std::string& what) {
        heard += what;
        if (onHeard) onHeard();
    }

    std::string heard;
    std::function<void()> onHeard;
};

// Makes the platform current. The first test relies on there being none until it calls this.
libPlatform& startPlatform() {
    GamePlatformInfo::getInstance()->registerPlatform();
    return *libPlatformManager::getPlatform();
}

bool updateResult(int code) { return engineHelper.call("nativeNotifyPlatformGameUpdateResult", code, 0, 0, "news"); }
bool payResult(int code) {
    return engineHelper.call("nativeNotifyPlatformPayResult", code, "A1", "id", "gems", 1.5f, 2.5f, 3, "about");
}

// An empty text means that the listener must hear nothing. Update codes -1 and 1 are both passed
// on as a success while 2 is silent, and a payment with code 3 still arrives, as a failure. The
// share result 256 must count as true: its low byte is zero, so cutting it down to a byte would
// make it false.
const std::pair<std::function<bool()>, const char*> kChannelResults[] = {
    {[] { return engineHelper.call("nativeNotifyPlatformInitResult", 0); }, ""},
    {[] { return updateResult(-1); }, "update 1 news"},
    {[] { return updateResult(1); }, "update 1 news"},
    {[] { return updateResult(2); }, ""},
    {[] { return engineHelper.call("nativeNotifyPlatformLoginResult", 0); }, "login 1 "},
    {[] { return engineHelper.call("nativeNotifyPlatformLoginResult", 1); }, ""},
    {[] { return payResult(0); }, "buy 1 A1 id gems 1.5 2.5 3 about []"},
    {[] { return payResult(3); }, "buy 0 A1 id gems 1.5 2.5 3 about []"},
    {[] { return gameActivity.call("nativeRequestGameSvrBindTryToOkUser", "a", "b"); }, "bind ab"},
    {[] { return gameActivity.call("nativeNotifyTryUserRegistSuccess"); }, "registered"},
    {[] { return gameActivity.call("nativeOnPlayMovieEnd"); }, "movie"},
    {[] { return gameActivity.call("nativeOnShareEngineMessage", 256, "text"); }, "share 1"},
    {[] { return gameActivity.call("nativeOnMotionShake"); }, "shake"},
};

}  // namespace

TEST(ChannelResults, ReachTheListenersOfTheCurrentPlatformIfThereIsOne) {
    JavaHost host;
    GamePlatformInfo::getInstance();
    ASSERT_EQ(libPlatformManager::getPlatform(), nullptr);
    // Without a platform nobody can hear the result, but each native call must still be found and
    // return true.
    for (const auto& [deliver, heard] : kChannelResults) EXPECT_TRUE(deliver()) << heard;

    startPlatform();
    for (const auto& [deliver, heard] : kChannelResults) {
        // A new listener for each result starts with an empty record, so nothing carries over from
        // the one before.
        Listener listener;
        deliver();
        EXPECT_EQ(listener.heard, heard);
    }
}

TEST(OsResults, ReachTheListeners) {
    JavaHost host;
    libPlatform& platform = startPlatform();
    libOS::getInstance()->showMessagebox("text", 302);
    libOS::getInstance()->showInputbox(false);
    const std::pair<std::function<void()>, const char*> results[] = {
        {[] { engineHelper.call("nativeDialogOkCallback", 302); }, "ok 302"},
        {[&] { host.answerInput("Ann😀"); }, "enter Ann😀"},
        {[&] { host.answerInput("", true); }, "cancel "},
        {[&] { platform.onShareEngineMessage(true); }, "os share 1"},
        {[&] { platform.onPlayMovieEnd(); }, "os movie"},
        {[&] { platform.onMotionShake(); }, "os shake"},
    };
    for (const auto& [deliver, heard] : results) {
        Listener listener;
        deliver();
        EXPECT_EQ(listener.heard, heard);
    }
}

TEST(Purchase, IsReportedAsHandedOverAtOnce) {
    libPlatform& platform = startPlatform();
    Listener listener;
    // The success is reported from within buyGoods, with no result delivered from Java, so it says
    // nothing about the payment itself. The count stays 5 in this report.
    platform.buyGoods({"A1", "id", "gems", 1.5f, 2.5f, 5, "about", 0, "", 0, ""});
    EXPECT_EQ(listener.heard, "buy 1 A1 id gems 1.5 2.5 5 about [success]");
}

TEST(Broadcasts, SkipADestroyedListenerAndSomeAlsoARemovedOne) {
    libPlatform& platform = startPlatform();
    // The flag says whether a listener removed during the broadcast still hears it: the login
    // result skips it, the other two still reach it.
    const std::pair<std::function<void()>, bool> broadcasts[] = {
        {[&] { platform._boardcastLoginResult(true, ""); }, false},
        {[&] { platform._boardcastOnPlayMovieEnd(); }, true},
        {[] { libOS::getInstance()->_boardcastMessageboxOK(1); }, true},
    };
    for (const auto& [broadcast, reachesTheRemoved] : broadcasts) {
        // The first listener must hear first, since its callback changes the other two while the
        // broadcast is under way. An array keeps their addresses in ascending order.
        std::optional<Listener> listeners[3];  // in order of address
        for (auto& listener : listeners) listener.emplace();
        listeners[0]->onHeard = [&] {
            platform.removeListener(&*listeners[1]);
            libOS::getInstance()->removeListener(&*listeners[1]);
            // emplace destroys the old listener and builds the new one in the same storage. The
            // newcomer registers itself at the same address, so comparing pointers alone could not
            // tell that it was not there when the broadcast began, and it must hear nothing.
            listeners[2].emplace();  // a stranger where the destroyed one was
        };
        broadcast();
        EXPECT_EQ(!listeners[1]->heard.empty(), reachesTheRemoved) << listeners[0]->heard;
        EXPECT_EQ(listeners[2]->heard, "");
    }
}

TEST(PlatformRegistry, KeepsTheFirstOfANameAndIgnoresUnknownNames) {
    libPlatform& first = startPlatform();
    // Registering a second platform under a taken name returns true as well, but the checks below
    // show that the first one is kept.
    EXPECT_TRUE(libPlatformManager::getInstance()->registerPlatform("libQuorin", std::make_unique<libQuorin>()));
    // Choosing the taken name gives the first platform, and choosing an unknown name leaves the
    // current one in place.
    for (const char* name : {"libQuorin", "unknown"}) {
        libPlatformManager::getInstance()->setPlatform(name);
        EXPECT_EQ(libPlatformManager::getPlatform(), &first) << name;
    }
}
