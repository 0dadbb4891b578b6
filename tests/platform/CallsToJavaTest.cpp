/*
 * Checks the calls that the platform classes make into Java, through a host that records each call
 * as text and gives prepared answers. Two tables drive the tests: requests with the call they must
 * cause, and queries with an answer and a fallback. Both tables run against a full host and
 * against one that lacks the methods. Analytics and the device's figures have tests of their own,
 * since they depend on an earlier start or on the real system.
 */
#include <gmock/gmock.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <functional>

#include "BuildSettings.h"
#include "platform/BulletinBoardPage.h"
#include "platform/HostServices.h"
#include "platform/JavaClasses.h"
#include "platform/LastLogin.h"
#include "platform/libOS.h"
#include "platform/libQuorin.h"
#include "support/JavaHost.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// At namespace scope, so the lambdas in the tables can use both objects without capturing them.
libOS& os = *libOS::getInstance();
libQuorin channel;

// The text is the method's name with its arguments joined by commas, so an empty argument leaves a
// gap, as in "showDialog(, text, 302, )". Arguments are not always passed on unchanged:
// addNotification is given 119 and the host sees 1.
const std::pair<std::function<void()>, const char*> kRequests[] = {
    {[] { channel.login(); }, "callPlatformLogin()"},
    {[] { channel.logout(); }, "callPlatformLogout()"},
    {[] { channel.switchUsers(); }, "callPlatformAccountManage()"},
    {[] { channel.userFeedBack(); }, "callPlatformFeedback()"},
    {[] { channel.openBBS(); }, "callPlatformGameBBS()"},
    {[] { channel.notifyEnterGame(); }, "notifyEnterGame()"},
    {[] { channel.callPlatformBindUser(); }, "callPlatformBindUser()"},
    {[] { channel.notifyGameSvrBindTryUserToOkUserResult(3); }, "receiveGameSvrBindTryToOkUserResult(3)"},
    {[] { channel.setToolBarVisible(true); }, "callToolBar(true)"},
    {[] {
         // The count given is 5, but the expected call carries 1 in that place.
         channel.buyGoods({"serial", "id", "gems", 1.5f, 2.5f, 5, "about", 0, "", 0, ""});
     },
     "callPlatformPayRecharge(serial, id, gems, 1.5, 2.5, 1, about)"},
    {[] { os.showMessagebox("text", 302); }, "showDialog(, text, 302, )"},
    {[] { os.showInputbox(true, "title", "text"); }, "showEditTextDialog(title, text, 0, 1, 1, 256)"},
    {[] { os.setWaiting(true); }, "showWaitingView(true, -1, )"},
    {[] { os.openURL("address"); }, "openUrlOutside(address)"},
    {[] { os.requestRestart(); }, "requestRestart()"},
    {[] { os.addNotification("text", 119); }, "showNotification(Kelvaris, text, 1)"},
    {[] { os.clearNotification(); }, "clearNotification()"},
    {[] { os.initUserID("user"); }, "initAnalyticsUserID(user)"},
    {[] { os.WeChatOpen(); }, "openWeChat()"},
    {[] { os.weChatShareFriends("a"); }, "shareToFriends(a)"},
    {[] { os.weChatShareFriends("a", "b"); }, "shareToFriends(a, b)"},
    {[] { os.weChatSharePerson("a"); }, "shareToPerson(a)"},
    {[] { os.weChatSharePerson("a", "b"); }, "shareToPerson(a, b)"},
    {[] { os.playMovie("intro.mp4", true); }, "playMovie(intro.mp4, true)"},
    {[] { os.stopMovie(); }, "stopMovie()"},
    {[] { BulletinBoardPage::show("news"); }, "showGameAnnounce(news)"},
    {[] { callPlatformSupportThirdShare("a", "b"); }, "callPlatformSupportThirdShare(a, b)"},
    {[] { corvanet::updateServerInfo(1, "a", 2, 3, 4, 5, 6, true); }, "updateServerInfo(1, a, 2, 3, 4, 5, 6, true)"},
    {[] { corvanet::refreshServerInfo("a", "b", false); }, "refreshServerInfo(a, b, false)"},
};

// With the host's method answering `answer`, `ask` must return that same text; with a host that
// lacks the method it must return `fallback`.
struct Query {
    std::function<std::string()> ask;
    const char* method;
    const char* answer;
    const char* fallback;
};

// Brings results to the form of the table's texts. Without the overload for bool, true would be
// converted to int and read "1".
std::string text(bool value) { return value ? "true" : "false"; }
std::string text(int value) { return std::to_string(value); }

// The emoji in the nickname lies outside the Basic Multilingual Plane, where JNI's modified UTF-8
// differs from standard UTF-8, so it shows whether the text is converted properly both ways.
const Query kQueries[] = {
    {[] { return text(channel.getLogined()); }, "getPlatformLoginStatus", "true", "false"},
    {[] { return channel.loginUin(); }, "getPlatformLoginUin", "uin", ""},
    {[] { return channel.sessionID(); }, "getPlatformLoginSessionId", "token", "PLoginSession"},
    {[] { return channel.nickName(); }, "getPlatformUserNickName", "Ann😀", "PUNickName"},
    {[] { return channel.getClientChannel(); }, "getClientChannel", "Android_Talbek", "Android"},
    {[] { return channel.getPackageName(); }, "getPackageName", "com.example", ""},
    {[] { return text(channel.getPlatformId()); }, "getPlatformId", "18", "0"},
    {[] { return text(channel.getChanleId()); }, "getChanleId", "4", "0"},
    {[] { return text(channel.getIsTryUser()); }, "isPlatformTryUser", "true", "false"},
    {[] { return os.generateSerial(); }, "generateNewOrderSerial", "A1", ""},
    {[] { return text(os.getNetWork()); }, "getNetworkStatus", "2", "0"},
    {[] { return os.getPlatformInfo(); }, "getPlatformInfo", "phone", "AndroidPlatformInfo"},
    {[] { return os.getDeviceInfo(); }, "getDeviceInfo", "arm", "AndroidDeviceInfo"},
    {[] { return os.getDeviceID(); }, "getDeviceID", "42", "AndroidDeviceID"},
    {[] { return text(getIsOnTempShortPause()); }, "getIsOnTempShortPause", "true", "false"},
    {[] { return text(corvanet::getServerInfoCount()); }, "getServerInfoCount", "3", "0"},
    {[] { return text(corvanet::getServerUserByIndex(1)); }, "getServerUserByIndex", "7", "0"},
};

// Covers the three kinds of event: plain, timed with parameters, and the end of a timed one. The
// parameters are given as b, a so that a change of their order can be seen.
void logEvents() {
    os.analyticsLogEvent("plain");
    os.analyticsLogEvent("timed", {{"b", "2"}, {"a", "1"}}, true);
    os.analyticsLogEndTimeEvent("timed");
}

}  // namespace

TEST(CallsToJava, ReachTheHostAndBringItsAnswers) {
    JavaHost host;
    for (const auto& [request, call] : kRequests) {
        request();
        // Taking the calls after each request empties the record, so each request must cause
        // exactly one call.
        EXPECT_THAT(host.takeCalls(), ElementsAre(call));
    }
    for (const Query& query : kQueries) {
        host.answer(query.method, query.answer);
        EXPECT_EQ(query.ask(), query.answer) << query.method;
    }
    // Joins two answers that are still set from the loop: "phone" from getPlatformInfo and
    // "Android_Talbek" from getClientChannel.
    EXPECT_EQ(channel.getPlatformInfo(), "phone#Android_Talbek");
}

TEST(CallsToJava, FallBackWithAHostThatLacksTheMethods) {
    JavaHost host(JavaHost::Kind::Bare);
    // Nothing is compared here: the requests only have to return although the host has no method
    // for them.
    for (const auto& [request, call] : kRequests) request();
    // Events are dropped until analytics has been started, so without this line logEvents would
    // try nothing.
    os.initAnalytics("");
    logEvents();
    for (const Query& query : kQueries) EXPECT_EQ(query.ask(), query.fallback) << query.method;
}

TEST(Analytics, SendsEventsOnlyOnceStartedAndOnlyWithAllTheirParameters) {
    JavaHost host;
    logEvents();
    EXPECT_THAT(host.takeCalls(), IsEmpty());

    // The argument is ignored: the call expected below carries the key from the build settings.
    os.initAnalytics("not the key");
    logEvents();
    // One event with parameters takes several calls: the map is cleared, filled pair by pair in
    // the order of the keys, and then sent.
    EXPECT_THAT(host.takeCalls(),
                ElementsAre("initAnalytics(" + std::string(settings::kAnalyticsKey) + ")", "analyticsLogEvent(plain)",
                            "clearParamsMap()", "addParamsMapOnePair(a, 1)", "addParamsMapOnePair(b, 2)",
                            "analyticsLogMapParamsEvent(timed, true)", "analyticsLogEndTimeEvent(timed)"));

    // If a pair cannot be added, the event must not be sent at all, rather than with part of its
    // parameters.
    host.failIn("addParamsMapOnePair");
    logEvents();
    EXPECT_THAT(host.takeCalls("analyticsLogMapParamsEvent"), IsEmpty());
}

TEST(Device, ReportsFreeMemoryInMiBAndTheExternalStoragesFreeBytes) {
    const double freeMiB = static_cast<double>(sysconf(_SC_AVPHYS_PAGES)) * sysconf(_SC_PAGESIZE) / (1 << 20);
    // Other processes change the free memory between the two readings, hence the wide margin of
    // half the value plus 200 MiB.
    EXPECT_NEAR(libOS::avalibleMemory(), freeMiB, freeMiB / 2 + 200);

    JavaHost host;
    EXPECT_EQ(os.getFreeSpace(), 0) << "before the host names the storage";
    // The last argument names the external storage. It is the current folder here, so the statvfs
    // below measures the same file system.
    engineHelper.call("nativeSetApkPath", "/no/package", ".");
    struct statvfs storage {};
    ASSERT_EQ(statvfs(".", &storage), 0);
    // f_bfree counts in units of f_frsize, not f_bsize, and includes the blocks reserved for
    // privileged users, unlike f_bavail.
    const double freeBytes = static_cast<double>(storage.f_bfree) * storage.f_frsize;
    EXPECT_NEAR(os.getFreeSpace(), freeBytes, freeBytes / 2);
}
