#include <gmock/gmock.h>

#include "engine/files/Disk.h"
#include "runs/GameRun.h"
#include "support/Eventually.h"

namespace {

constexpr int kRestartRequested = 75;
constexpr char kAcceptUpdate[] = "until dialog 100: An update of\nok\nuntil downloading the update\n";
constexpr char kAwaitRestart[] = "wait 30\n";

/// The server offers version 1.1.0, whose main script tells that it is the new one.
class UpdateRun : public GameRun {
protected:
    UpdateRun() {
        const std::string main = engine::disk::read(files.package("lua/main.lua")).value_or("");
        files.addToHome("offer/lua/main.lua", main + "\nprint('the updated script runs')");
        files.addToHome("offer/a.bin", std::string(300000, 'a'));
        files.addToHome("offer/z.bin", std::string(200000, 'z'));
    }

    void offer() { server.command("update 1.1.0 " + files.home("offer")); }

    void expectUpdatedGame() {
        EXPECT_EQ(play(enterSteps()), 0);
        EXPECT_EQ(countInLog("dialog 100"), 0);
        EXPECT_EQ(countInLog("the updated script runs"), 1);
        EXPECT_THAT(server.journal("login"), testing::ElementsAre(testing::HasSubstr("version=1.1.0")));
    }
};

}  // namespace

TEST_F(UpdateRun, AnUpdateEndsInARestartIntoTheNewVersion) {
    offer();
    EXPECT_EQ(play(std::string(kAcceptUpdate) + kAwaitRestart), kRestartRequested);
    expectUpdatedGame();
}

TEST_F(UpdateRun, AKilledUpdateIsCompletedAtTheNextStart) {
    // The new configuration has arrived by the time the last file hangs, and must not count yet.
    std::string config = engine::disk::read(files.package("game.cfg")).value();
    files.addToHome("offer/game.cfg", config.replace(config.find("1.0.0"), 5, "1.1.0"));
    offer();
    server.command("fault /files/z.bin hang");
    start(std::string(kAcceptUpdate) + kAwaitRestart);
    ASSERT_TRUE(eventually([&] { return !server.journal("get /files/z.bin").empty(); }));
    kill();

    server.command("fault /files/z.bin none");
    EXPECT_EQ(play(std::string(kAcceptUpdate) + kAwaitRestart), kRestartRequested);
    expectUpdatedGame();
}
