/*
 * Checks what happens between the enter button and the game: announcement, account name, login
 * request, reply, refusal and lost connection. `sendLogin` taps the button and waits until the
 * server has noted the request. The reply comes either from the server or, where it was told to
 * ignore logins, from `receive`, which hands a packet directly to the registered handlers. Since
 * `tap` throws when its text is not shown, a further `sendLogin` also proves that the button is
 * back.
 */
#include "Protobuf/KT.pb.h"
#include "Protobuf/Login.pb.h"
#include "Protobuf/SysProtocol.pb.h"
#include "core/BlackBoard.h"
#include "core/TimeCalculator.h"
#include "engine/files/UserSettings.h"
#include "login/LoginFixture.h"
#include "net/PacketManager.h"
#include "shell/driver/GamePrecedure.h"
#include "shell/driver/ServerDateManager.h"
#include "support/LogCapture.h"

using engine::UserSettings;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct LoginRequest : LoginFixture {
    /// Taps enter, and runs until the server has the request.
    void sendLogin() {
        // The journal keeps earlier logins, so the wait is for one more than before and not for
        // the first.
        const size_t before = server.journal("login").size();
        tap("Enter Game");
        ASSERT_TRUE(runUntil([&] { return server.journal("login").size() > before; }));
    }

    /// Stands in for a server that was told to ignore logins.
    static void receive(int opcode, const ProtocolMessage& message) {
        PacketManager::Get()->_boardcastPacketToHandler(opcode, &message, "");
    }
    static void receiveReply(int playerId) {
        KTLoginRet reply;
        reply.set_playerid(playerId);
        reply.set_roleitemid(1);
        receive(LOGIN_S, reply);
    }

    GamePrecedure& driver = *GamePrecedure::Get();
};

}  // namespace

TEST_F(LoginRequest, TheAnnouncementComesFirstAndOnce) {
    server.command(R"(list AnnouncementContent "<b>News</b>")");
    reachEnterButton();
    ASSERT_TRUE(runUntil([] { return shows("Announcement"); }));
    EXPECT_THAT(shownTexts(), Contains("News"));
    // While the announcement is open, this tap must not start a login, so the button stays.
    tap("Enter Game");
    EXPECT_TRUE(shows("Enter Game"));

    tap("Close");
    stage.step();
    EXPECT_FALSE(shows("Announcement"));
    sendLogin();
}

TEST_F(LoginRequest, TheAccountIsShownByItsKind) {
    reachEnterButton();
    // A guest is shown as "Guest" on one channel and by nickname on the other. Nicknames are cut
    // to 14 characters. The last value tells whether the button carries its caption, which here is
    // so only for a player who is not a guest.
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"true", "Android", "Guest", false},
        {"true", "Android_Tovask", "A very long ni", false},
        {"false", "Android", "A very long ni", true}};
    host.answer("getPlatformUserNickName", "A very long nickname");
    for (const auto& [isGuest, channel, name, hasCaption] : cases) {
        host.answer("isPlatformTryUser", isGuest);
        host.answer("getClientChannel", channel);
        frame().showEnter();
        EXPECT_THAT(shownTexts(), Contains(name));
        EXPECT_EQ(shows("Enter Game"), hasCaption);
    }
    tap("A very long ni");
    EXPECT_NE(awaitCall("callPlatformAccountManage"), "");
}

TEST_F(LoginRequest, TheAccountNameFollowsInputAndLogout) {
    reachEnterButton();
    // The host still answers that the player is logged in, so the name stays. Only after the
    // status turns false does a logout remove it.
    frame().onPlatformLogout(nullptr);
    EXPECT_TRUE(shows("Ann")) << "the channel still has a login";

    frame().onInputboxEnter("Bob");
    EXPECT_TRUE(shows("Bob"));
    host.answer("getPlatformLoginStatus", "false");
    frame().onPlatformLogout(nullptr);
    EXPECT_FALSE(shows("Bob"));
}

TEST_F(LoginRequest, SomeChannelsShowNoAccount) {
    host.answer("getPlatformId", "101");
    reachEnterButton();
    for (const char* name : {"mAccountsBg", "mAccountsTxt"}) EXPECT_FALSE(frame().member(name)->isVisible()) << name;
}

TEST_F(LoginRequest, WithoutAChannelLoginEnterAsksForOne) {
    launch();
    // Waiting for the request that follows the launch takes it out of the record, so the one
    // counted below comes from the tap.
    awaitCall("callPlatformLogin");
    tap("Enter Game");
    EXPECT_EQ(host.takeCalls("callPlatformLogin").size(), 1U);
    EXPECT_TRUE(shows("Enter Game"));
}

TEST_F(LoginRequest, AnAcceptedLoginIsRecordedAndLeadsIntoTheGame) {
    files.addToPackage("Varible.txt", "ExitGameTime = 3600");
    host.answer("getPlatformInfo", "samsung GT-I9100");
    server.command("veterans");
    reachEnterButton();
    sendLogin();
    ASSERT_TRUE(runUntil([&] { return !driver.isInLoadingScene(); }));

    // Exactly one request may arrive, made in the name the channel reported.
    EXPECT_THAT(server.journal("login"), ElementsAre(HasSubstr("puid=ann")));
    EXPECT_EQ(driver.getUin(), "ann");
    EXPECT_EQ(driver.getServerID(), 1);
    EXPECT_GT(ServerDateManager::Get()->m_iRoleItemID, 0);
    EXPECT_NEAR(driver.getServerTime(), std::time(nullptr), 60);
    EXPECT_EQ(UserSettings::instance().getStringForKey("serverName"), "Amber Vale");
    EXPECT_EQ(UserSettings::instance().getStringForKey("RecentServerListann"), "1,");
    // The timer starts at 3600 seconds, which leaves the test up to 100 seconds to get here.
    EXPECT_GT(TimeCalculator::Get()->getTimeLeft("ExitGameTime"), 3500);
    EXPECT_TRUE(BlackBoard::Get()->mEffectsDisabled);
    EXPECT_EQ(frame().getRootSceneNode(), nullptr);
}

TEST_F(LoginRequest, TheScriptsDropTheirDataForAnotherPlayerOrServerOnly) {
    server.command("login ignore");
    reachEnterButton();
    // The first login drops nothing, nor does a repeat by the same player. Changing the player
    // from 7 to 8 does, and so does changing the server while the player stays 8.
    const std::tuple<const char*, int, bool> logins[] = {
        {"Amber Vale", 7, false}, {"Amber Vale", 7, false}, {"Amber Vale", 8, true}, {"Silver Coast", 8, true}};
    for (const auto& [serverName, playerId, drops] : logins) {
        frame().showSevers(true);
        tap(serverName);
        sendLogin();
        // The capture begins after the request has gone out, so only output caused by the reply is
        // judged.
        const LogCapture log;
        receiveReply(playerId);
        EXPECT_EQ(testing::Value(log.text(), HasSubstr("data dropped")), drops) << serverName << playerId;
        EXPECT_EQ(ServerDateManager::Get()->m_iPlayerID, playerId);
        stage.step(21);  // the data never comes, so the login is given up
    }
}

TEST_F(LoginRequest, EveryRefusalLeavesTheEnterButtonWorking) {
    server.command("login refuse");
    reachEnterButton();
    sendLogin();
    EXPECT_EQ(awaitCall("showDialog"), "showDialog(, This account has been suspended. [1000|15], 303, )");
    ok(303);

    server.command("login ignore");
    sendLogin();
    KTErrorCode report;
    report.set_errmsg("Not today");
    // Both reports carry the same text, but only the one about the login may open a dialog; the
    // one about the heartbeat must stay silent. Adding 0 turns the enumerators into plain
    // integers, which gives the list a single type.
    for (const int opcode : {HEART_BEAT + 0, LOGIN_S + 0}) {
        report.set_ktcode(opcode);
        receive(ERROR_CODE, report);
    }
    EXPECT_THAT(host.takeCalls("showDialog"), ElementsAre("showDialog(, Not today, 303, )"));
    ok(303);

    sendLogin();
    // A reply with player id 0 counts as a refusal, so the server must not enter the list of
    // recent ones.
    receiveReply(0);
    EXPECT_EQ(UserSettings::instance().getStringForKey("RecentServerListann"), "");

    sendLogin();
    EXPECT_FALSE(shows("Enter Game"));
    // The button is gone while a login is pending and returns once the wait for a reply has run
    // out.
    stage.step(11);  // no reply at all
    sendLogin();
}

TEST_F(LoginRequest, AFailedConnectionShowsOneBoxAndTheEnterButton) {
    server.command(R"(list serverInUpdate "Back at noon")");
    // The server list must still be served after this, because reaching the enter button depends
    // on it; it is the login connection that fails.
    server.command("stop");
    reachEnterButton();
    tap("Enter Game");
    ASSERT_TRUE(runUntil([] { return shows("Enter Game"); }));
    EXPECT_THAT(host.takeCalls("showDialog"), ElementsAre("showDialog(, Back at noon, 302, )"));

    // The same frame must be able to log in once the server is back, without a new launch.
    server.command("start");
    sendLogin();
}
