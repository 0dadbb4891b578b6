/*
 * Plays the demo's scripted pages in whole runs: a tour with a purchase, a lost connection, and a
 * page replaced by an update. Results come from the log, the stored settings and the server's
 * journal. The fixture also fails a test whose latest run has logged a Lua error.
 */
#include <gmock/gmock.h>

#include "engine/files/Disk.h"
#include "engine/files/UserSettings.h"
#include "runs/GameRun.h"
#include "support/Paths.h"

namespace {

constexpr int kRestartRequested = 75;

class ScriptPagesRun : public GameRun {
protected:
    void TearDown() override { EXPECT_EQ(countInLog("LUA ERROR"), 0); }

    /// Hands the file to the game the way a release would.
    void installUpdate(const std::string& file, const std::string& contents) {
        files.addToHome("offer/" + file, contents);
        server.command("update 1.1.0 " + files.home("offer"));
        // The wait is an upper bound: the game has to leave with the restart status before it is
        // over.
        ASSERT_EQ(play("until dialog 100\nok\nwait 30"), kRestartRequested);
    }
};

}  // namespace

TEST_F(ScriptPagesRun, ANewPlayerCreatesARoleVisitsEveryPageBuysAndLogsInAgain) {
    ASSERT_EQ(play(engine::disk::read(sourcePath("demo/steps/tour.steps")).value()), 0);
    for (const char* line : {"Mira has 5000 coins", "showing Codex\u00A0Page\u00A0II",
                             "Battles won: 7. Battles lost: 1.", "Pay 5.0 for 330 Gems?", "Mira has 5350 coins"}) {
        // The run has ended, so this searches a finished log. Each search starts behind the last
        // match, so the lines must come in this order.
        EXPECT_TRUE(awaitLog(line)) << line;
    }
    EXPECT_EQ(server.journal("login").size(), 2u);

    const engine::UserSettings stored(files.home("UserSettings.xml"));
    // The default of 1 makes a missing key fail as well.
    EXPECT_EQ(stored.getIntegerForKey("SetttingsMusic", 1), 0);
    EXPECT_THAT(stored.getStringForKey("BuyingCheck_1_guest"), testing::HasSubstr("list"));
}

TEST_F(ScriptPagesRun, TheConnectFailedPageRetriesUntilTheServerIsBack) {
    server.command("veterans");
    const std::string retry = "wait 2\ntap 320 572\n";
    start(enterSteps() + "until entered ConnectFailedPage\n" + retry + "until connect server error\n" + retry +
          "until left ConnectFailedPage\n");
    ASSERT_TRUE(awaitLog("entered game"));
    // Stopped before the connection is dropped, so that the game cannot simply reconnect. The
    // first retry then logs the error, and the second one is meant to come after the start below.
    server.command("stop");
    server.command("drop");
    ASSERT_TRUE(awaitLog("entered ConnectFailedPage"));
    ASSERT_TRUE(awaitLog("connect server error"));
    server.command("start");

    EXPECT_EQ(finish(), 0);
    EXPECT_EQ(server.journal("login").size(), 2u);
}

TEST_F(ScriptPagesRun, AScriptInTheUpdateDirectoryReplacesThePackagedPage) {
    server.command("veterans");
    installUpdate("lua/MainScenePage.lua", R"(
        local MainScenePage = require("Page").define("MainScenePage", "MainScene.vlay")
        function MainScenePage.luaEnter() print("the new home page") end)");
    EXPECT_EQ(play(enterSteps()), 0);
    EXPECT_EQ(countInLog("the new home page"), 1);
    EXPECT_EQ(countInLog("Veteran has"), 0);
}
