/*
 * Drives an update from the offer to the restart and then plays the updated game; other tests kill
 * the update midway or withhold the server list. The fixture lays the offered files in the home,
 * and successive runs share that home. A test calls offer() before its first updating run, and
 * expectUpdatedGame() once a run has ended with the restart status.
 */
#include <gmock/gmock.h>

#include "engine/files/Disk.h"
#include "engine/render/Image.h"
#include "runs/GameRun.h"
#include "support/Eventually.h"

namespace {

constexpr int kRestartRequested = 75;
constexpr char kAcceptUpdate[] = "until dialog 100: An update of\nok\nuntil downloading the update\n";
constexpr char kAwaitRestart[] = "wait 30\n";

/// How much of the demo's progress bar is filled in a picture of the default frame.
double barFillIn(const engine::Image& picture) {
    constexpr int kLeft = 80;
    constexpr int kRight = 560;
    constexpr int kRow = 846;
    int filled = 0;
    // Of the 480 pixels from 80 to 559, 288 with green above 100 give 0.6.
    for (int x = kLeft; x < kRight; ++x) filled += picture.at(x, kRow).g > 100;
    return static_cast<double>(filled) / (kRight - kLeft);
}

/// The server offers version 1.1.0, whose main script tells that it is the new one.
class UpdateRun : public GameRun {
protected:
    UpdateRun() {
        const std::string main = engine::disk::read(files.package("lua/main.lua")).value_or("");
        files.addToHome("offer/lua/main.lua", main + "\nprint('the updated script runs')");
        files.addToHome("offer/a.bin", std::string(300000, 'a'));
        // The sizes set the expected bar: with a.bin complete and z.bin hanging, 300000 of 500000
        // bytes are there, which is 0.6. The tolerance of 0.03 leaves room for the other files.
        files.addToHome("offer/z.bin", std::string(200000, 'z'));
    }

    void offer() { server.command("update 1.1.0 " + files.home("offer")); }

    void expectUpdatedGame() {
        EXPECT_EQ(play(enterSteps()), 0);
        EXPECT_EQ(countInLog("dialog 100"), 0);
        EXPECT_EQ(countInLog("the updated script runs"), 1);
        // A single login in the journal also means that the updating runs left before they logged
        // in.
        EXPECT_THAT(server.journal("login"), testing::ElementsAre(testing::HasSubstr("version=1.1.0")));
    }
};

}  // namespace

TEST_F(UpdateRun, AnUpdateEndsInARestartIntoTheNewVersion) {
    offer();
    EXPECT_EQ(play(std::string(kAcceptUpdate) + kAwaitRestart), kRestartRequested);
    expectUpdatedGame();
}

TEST_F(UpdateRun, AnUpdateKilledHalfwayIsCompletedAtTheNextStart) {
    // The new configuration has arrived by the time the last file hangs, and must not count yet.
    std::string config = engine::disk::read(files.package("game.cfg")).value();
    files.addToHome("offer/game.cfg", config.replace(config.find("1.0.0"), 5, "1.1.0"));
    offer();
    server.command("fault /files/z.bin hang");
    start(std::string(kAcceptUpdate) + "until lua/main.lua has arrived\nwait 0.1\nshot bar.png\n" + kAwaitRestart);
    // The kill waits until z.bin has been asked for and the picture exists, so it falls in the
    // middle of the update.
    ASSERT_TRUE(eventually([&] { return !server.journal("get /files/z.bin").empty(); }));
    ASSERT_TRUE(eventually([&] { return engine::disk::isFile(files.home("bar.png")); }));
    kill();
    EXPECT_NEAR(barFillIn(engine::Image::load(files.home("bar.png")).value()), 0.6, 0.03);

    server.command("fault /files/z.bin none");
    // The same offer must appear again, which shows that the unfinished update did not count as
    // version 1.1.0.
    EXPECT_EQ(play(std::string(kAcceptUpdate) + kAwaitRestart), kRestartRequested);
    expectUpdatedGame();
}

TEST_F(UpdateRun, WithoutAServerListTheGameEndsAfterItsLastBox) {
    server.command("fault /servers.json close");
    std::string steps;
    // Each ok leads to another try and another box; after 31 of them the game must give up with
    // box 300.
    for (int box = 0; box < 31; ++box) steps += "until dialog 204\nok\n";
    EXPECT_EQ(play(steps + "until dialog 300: Could not check for updates\nok\nuntil the process has ended\n"), 0);
}
