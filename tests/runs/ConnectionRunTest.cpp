// Every way in which the connection can fail must leave the player a way on: each run ends in the game.

#include <gmock/gmock.h>

#include "engine/base/Format.h"
#include "engine/files/Disk.h"
#include "runs/GameRun.h"
#include "support/LoopbackPeer.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

// Steps for the game's driver, one to a line. The tests join such pieces, so each piece has to end
// with a line break.
const std::string kLaunch = "until showing the announcement\ntap 320 718\n";
const std::string kTapEnter = "tap 320 826\n";
const std::string kEnterGame = kTapEnter + "until entered game\n";

// Prints the data events and the pages pushed and popped, which gives the "until" steps and
// awaitLog lines to wait for. One handler serves both page messages, so it has to look at the type
// before it casts.
constexpr char kReportingScript[] = R"(
    reporters = {
        PacketScriptHandler:new(108, function(event) print("data: " .. event) end),
        MessageScriptHandler:new(function(_, message)
            local pushed = message:getTypeId() == MSG_MAINFRAME_PUSHPAGE
            local page = tolua.cast(message, pushed and "MsgMainFramePushPage" or "MsgMainFramePopPage").pageName
            print((pushed and "pushed " or "popped ") .. page)
        end),
    }
    MessageManager:getInstance():regisiterMessageHandler(MSG_MAINFRAME_PUSHPAGE, reporters[2])
    MessageManager:getInstance():regisiterMessageHandler(MSG_MAINFRAME_POPPAGE, reporters[2])
)";

class ConnectionRun : public GameRun {
protected:
    // Both settings apply to each run below and have to be made before the game is started.
    ConnectionRun() {
        server.command("veterans");
        extendMainScript(kReportingScript);
    }

    void showPageAfterFailedConnects(int times) const {
        // The present text is read first and written back behind the two new lines, so the other
        // settings are kept.
        const std::string settings = engine::disk::read(files.package("txt/Varible.txt")).value();
        files.addToPackage("txt/Varible.txt",
                           engine::format("ReconnectShowFlag = true\nReconnectMaxTimes = %d\n", times) + settings);
    }
};

// The entries differ only in id and port, so a test decides by the port whether a server can be
// reached.
std::string listedServer(int id, int port) {
    return engine::format(R"({"id": %d, "name": "S", "state": "general", "address": "127.0.0.1", "port": %d})", id,
                          port);
}

}  // namespace

TEST_F(ConnectionRun, AfterRefusedConnectionsAnotherServerCanBeChosen) {
    LoopbackPeer closed;
    closed.refuse();
    // Server 1 points at the port that refuses and server 2 at the real game server, so only the
    // second choice can log in.
    server.command("list severs [" + listedServer(1, closed.port()) + "," + listedServer(2, server.gamePort()) + "]");
    showPageAfterFailedConnects(1);

    const std::string refused = kTapEnter + "until dialog 302\nok\n";
    const std::string chooseSecondServer = "tap 430 722\ntap 190 483\n";
    // The player is refused twice, with the limit for the page at 1, and must still be able to
    // choose another server. The refused attempts never reach the journal, which therefore holds a
    // single login.
    EXPECT_EQ(play(kLaunch + refused + refused + chooseSecondServer + kEnterGame), 0);
    EXPECT_THAT(server.journal("login"), ElementsAre(EndsWith("server=2")));
}

TEST_F(ConnectionRun, ARefusedLoginIsExplainedAndCanBeRepeated) {
    // The answers are used up in order: the first login is refused, the second accepted. The same
    // form serves the tests below.
    server.command("login refuse,accept");
    // A refused login brings up dialog 303, whereas a refused connection brings up 302.
    EXPECT_EQ(play(kLaunch + kTapEnter + "until dialog 303\nok\n" + kEnterGame), 0);
    EXPECT_THAT(log(), HasSubstr("[1000|15]"));
    EXPECT_THAT(server.journal("login"), SizeIs(2));
}

TEST_F(ConnectionRun, AnUnansweredLoginCanBeRepeatedAfterItsTimeOut) {
    server.command("login close,accept");
    // The end of the waiting view is the sign that the player can tap again.
    const std::string timeOut = "until waiting view false\n";
    EXPECT_EQ(play(kLaunch + kTapEnter + timeOut + kEnterGame), 0);
    EXPECT_THAT(server.journal("login"), SizeIs(2));
}

TEST_F(ConnectionRun, DataThatNeverCompletesGivesTheLoginUp) {
    server.command("login stall,accept");
    EXPECT_EQ(play(kLaunch + kTapEnter + "until The login is given up\n" + kEnterGame), 0);
    EXPECT_EQ(countInLog("entered game"), 1);
    EXPECT_THAT(server.journal("login"), SizeIs(2));
}

TEST_F(ConnectionRun, ACloseInTheGameIsFollowedByOneRelogin) {
    // The run goes on in the background so that the connection can be dropped in the middle of it.
    // Its steps wait for data first, so the drop meets a game that is fully entered.
    start(enterSteps() + "until data: luaReceivePacket\nwait 1\n");
    ASSERT_TRUE(awaitLog("entered game"));
    server.command("drop");
    EXPECT_EQ(finish(), 0);

    const auto logins = server.journal("login");
    ASSERT_THAT(logins, SizeIs(2));
    // The second login must repeat the first exactly, and the game must not be entered anew for
    // it.
    EXPECT_EQ(logins[0], logins[1]);
    EXPECT_EQ(countInLog("entered game"), 1);
}

TEST_F(ConnectionRun, AServerThatStaysAwayBringsUpThePageUntilItAnswersAgain) {
    showPageAfterFailedConnects(2);
    // Each failed connect sends the login again, which keeps the attempts coming while the server
    // is away.
    extendMainScript(R"(retry = PacketScriptHandler:new(1, function(event)
        if event == "luaConnectFailed" then LoginPacket:Get():forceSentPacket() end
    end))");
    start(enterSteps() + "until popped ConnectFailedPage\n");
    ASSERT_TRUE(awaitLog("entered game"));
    // Stopped before the drop; the other way round, the game could reconnect before the server is
    // gone.
    server.command("stop");
    server.command("drop");
    // Two failures are awaited because the limit is set to 2; the page is due after them.
    ASSERT_TRUE(awaitLog("data: luaConnectFailed"));
    ASSERT_TRUE(awaitLog("data: luaConnectFailed"));
    ASSERT_TRUE(awaitLog("pushed ConnectFailedPage"));
    // Three more failures with the page already up show that it is not pushed again, as the count
    // below confirms.
    for (int more = 0; more < 3; ++more) ASSERT_TRUE(awaitLog("data: luaConnectFailed"));
    server.command("start");
    EXPECT_EQ(finish(), 0);

    EXPECT_EQ(countInLog("pushed ConnectFailedPage"), 1);
    // Attempts made while the server was away leave no entry, so the journal holds the first login
    // and the one after the restart.
    const auto logins = server.journal("login");
    ASSERT_THAT(logins, SizeIs(2));
    EXPECT_EQ(logins[0], logins[1]);
}
