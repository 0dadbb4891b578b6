#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "support/Sandbox.h"
#include "support/StandInServer.h"

/// A whole run: the desktop host in a JVM of its own under -Xcheck:jni, with the built library, a copy of the demo
/// package and the stand-in server. A complaint of the JVM or of a sanitizer fails the test, and a failed test
/// prints the game's log.
///
///     TEST_F(GameRun, SurvivesALostConnection) {
///         start(enterSteps() + "until logged in again\n");
///         ASSERT_TRUE(awaitLog("entered game"));
///         server.command("drop");
///         EXPECT_EQ(finish(), 0);
///     }
class GameRun : public testing::Test {
protected:
    GameRun();
    ~GameRun() override;

    /// The steps of demo/steps/enter.steps: from a fresh launch to "entered game".
    static std::string enterSteps();

    /// Plays the steps headless to their end, and gives the exit status. A further run finds the same home.
    int play(const std::string& steps);

    /// The same in two halves, for a test that acts while the game runs.
    void start(const std::string& steps);
    int finish();
    /// Ends the game with no chance to clean up, as a phone may.
    void kill();

    /// Starts any command line; launchCommand() is the host's, on this test's package and home.
    void spawn(const std::vector<std::string>& command);
    std::vector<std::string> launchCommand(const std::vector<std::string>& options) const;

    /// Waits for the text to be logged after the last match. False when the game has ended without.
    bool awaitLog(const std::string& text);
    /// All that the latest run has logged so far.
    std::string log() const;
    int countInLog(const std::string& text) const;

    /// Adds Lua to the end of the demo's "main" script.
    void extendMainScript(const std::string& lua) const;

    Sandbox files;
    StandInServer server;

private:
    bool hasEnded();

    pid_t mProcess = 0;  ///< 0 once it has ended.
    int mStatus = -1;
    size_t mMatched = 0;
};
