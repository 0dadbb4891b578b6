// What a long session repeats must leave nothing behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <lua.hpp>

#include "engine/files/Disk.h"
#include "engine/lua/LuaEngine.h"
#include "shell/connection/waitingManager.h"
#include "shell/driver/GamePrecedure.h"
#include "support/Eventually.h"
#include "support/LiveHeap.h"
#include "support/SteppedGame.h"

namespace {

constexpr int kWarmUps = 10;
constexpr int kRounds = 100;
constexpr double kMiB = 1024 * 1024;

auto countEntries(const char* folder) { return std::distance(std::filesystem::directory_iterator(folder), {}); }
auto countThreads() { return countEntries("/proc/self/task"); }
auto countDescriptors() { return countEntries("/proc/self/fd"); }

class Endurance : public testing::Test, protected SteppedGame {
public:
    /// The JVM's compiler takes up to a MiB of the same heap whenever it likes, and returns it seconds later.
    static void SetUpTestSuite() { ::setenv("JAVA_TOOL_OPTIONS", "-Xint", 1); }

protected:
    Endurance() {
        files.addToPackage("lua/main.lua", engine::disk::read(files.package("lua/main.lua")).value() + R"(
            dataEnd = PacketScriptHandler:new(108, function(event) print("data: " .. event) end))");
        launch();
        passChannelCheck();
        reachEnterButton();
        enter();
    }

    /// Each round logs in once, and ends on the home page.
    void expectNothingGainedBy(const std::function<void()>& round) {
        for (int done = 0; done < kWarmUps; ++done) round();
        const double heap = settledHeap();
        const auto threads = countThreads();
        const auto descriptors = countDescriptors();

        for (int done = 0; done < kRounds; ++done) round();
        const double growth = settledHeap() - heap;
        std::cout << "The heap has grown by " << growth << " bytes\n";
        EXPECT_LT(growth, kMiB);
        // A worker that has done its job may still be on its way out.
        EXPECT_TRUE(eventually([&] { return countThreads() <= threads; })) << countThreads() - threads;
        EXPECT_TRUE(eventually([&] { return countDescriptors() <= descriptors; })) << countDescriptors() - descriptors;
        EXPECT_EQ(server.journal("login").size(), 1u + kWarmUps + kRounds);
    }

private:
    /// Without the scripts' garbage: a gone object's box takes three collections to be dropped, finalized and freed.
    double settledHeap() {
        for (int collection = 0; collection < 3; ++collection) {
            lua_gc(engine::LuaEngine::current()->state(), LUA_GCCOLLECT, 0);
            step();
        }
        return liveHeap();
    }
};

}  // namespace

TEST_F(Endurance, AHundredLostConnectionsLeaveNothingBehind) {
    expectNothingGainedBy([&] {
        server.command("drop");
        awaitLog("data: luaReceivePacket");
        EXPECT_FALSE(waitingManager::Get()->getWaiting());
        skip(4);
    });
}

TEST_F(Endurance, AHundredReturnsToTheLoginFrameLeaveNothingBehind) {
    expectNothingGainedBy([&] {
        tap(544, 900);
        awaitLog("entered SettingsPage");
        skip(1);
        tap(320, 692);
        skip(1);
        awaitLog("entered PromptPage");
        skip(1);
        tap(320, 572);
        reachEnterButton();
        enter();
    });
}
