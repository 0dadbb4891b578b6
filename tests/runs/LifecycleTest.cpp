/*
 * Takes whole runs through launch, background, return to the login and exit, and judges them by
 * exit status, log, screenshots and the server's journal. Lua added to the demo's main script
 * prints lines or triggers a transition, so that steps and tests can wait for a given moment.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/files/Disk.h"
#include "engine/render/Image.h"
#include "runs/GameRun.h"
#include "support/Eventually.h"

namespace {

/// How many colours the picture has: a handful for a blank screen, thousands for one of the demo's.
size_t countColours(const std::string& path) {
    std::set<int> colours;
    const engine::Image picture = engine::Image::load(path).value();
    // Packs the channels into one number, so that (1, 2, 3) becomes 66051; alpha is left out.
    for (const engine::Color4B& pixel : picture.pixels()) colours.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
    return colours.size();
}

}  // namespace

TEST_F(GameRun, LeadsFromTheLaunchIntoTheGameWithoutAComplaint) {
    server.command("veterans");
    EXPECT_EQ(play(enterSteps() + "wait 1.2\nshot game.png"), 0);
    EXPECT_GT(countColours(files.home("game.png")), 1000u);
    for (const char* complaint : {"dialog ", "LUA ERROR"}) EXPECT_EQ(countInLog(complaint), 0) << complaint;
}

TEST_F(GameRun, LogsInAgainAfterTheBackground) {
    server.command("veterans");
    extendMainScript(R"(
        function GamePrecedure_enterBackGround() print("scripts pause") end
        function GamePrecedure_enterForeground() print("scripts resume") end)");
    // The final wait keeps the game running while the journal is polled for the second login; the
    // destructor then ends it.
    start(enterSteps() + "background\nuntil scripts pause\nwait 0.2\nforeground\nuntil scripts resume\nwait 60");
    ASSERT_TRUE(awaitLog("scripts resume"));
    EXPECT_TRUE(eventually([&] { return server.journal("login").size() == 2; }));
}

TEST_F(GameRun, TheBackgroundEndsASessionWithoutDataOrPastItsTime) {
    // The picture is taken only if the game goes on after the background, so status 0 without the
    // file means that the session ended there.
    const std::string steps = enterSteps() + "background\nshot survived.png";
    EXPECT_EQ(play(steps), 0) << "a player without a role";
    EXPECT_FALSE(engine::disk::isFile(files.home("survived.png")));

    files.addToPackage("txt/Varible.txt",
                       "ExitGameTime = 0\n" + engine::disk::read(files.package("txt/Varible.txt")).value());
    server.command("login ignore");
    // The server leaves the login unanswered, so the steps are cut off before the one that waits
    // for "entered game".
    EXPECT_EQ(play(steps.substr(0, steps.find("until entered game")) + "background\nshot survived.png"), 0);
    EXPECT_FALSE(engine::disk::isFile(files.home("survived.png")));
}

TEST_F(GameRun, ReturnsToTheLoginFrameAndLogsInASecondTime) {
    server.command("veterans");
    // The counter lets one update trigger the return to the login; without it each later update
    // would do so again.
    extendMainScript(R"(
        local logins = 0
        function GamePrecedure_update(driver)
            if logins == 0 then
                logins = 1
                driver:reEnterLoading()
            end
        end)");
    EXPECT_EQ(play(enterSteps() + "until channel logged out\n" + enterSteps() + "wait 1.2\nshot again.png"), 0);
    EXPECT_EQ(server.journal("login").size(), 2u);
    EXPECT_GT(countColours(files.home("again.png")), 1000u);
    EXPECT_EQ(countInLog("LUA ERROR"), 0);
}

TEST_F(GameRun, EndsWithStatusZeroWhileTheSocketOrADownloadIsBusy) {
    const std::string steps = enterSteps();
    server.command("login ignore");
    EXPECT_EQ(play(steps.substr(0, steps.find("until entered game")) + "wait 0.5"), 0);

    server.command("fault /servers.json hang");
    // The steps run out while /servers.json still hangs, and the exit status must be 0 all the
    // same.
    EXPECT_EQ(play("until LoadingFrame::onUpdate success\nwait 0.5"), 0);
}
