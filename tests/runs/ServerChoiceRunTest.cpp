/*
 * Picks servers by taps on the login frame's panel, and reads from the server's journal which one
 * the login named.
 */
#include <gmock/gmock.h>

#include "runs/GameRun.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Places on the demo's login frame.
const std::string kOpenPanel = "until showing the announcement\ntap 320 718\ntap 430 722\n";
const std::string kTapOldKeep = "tap 190 485\nwait 3\n";
const std::string kTapSilverCoast = "tap 450 485\n";
const std::string kClosePanel = "tap 596 129\n";
const std::string kEnter = "tap 320 826\nuntil entered game\n";

}  // namespace

TEST_F(GameRun, AServerInMaintenanceIsNotSelected) {
    EXPECT_EQ(play(kOpenPanel + kTapOldKeep + kClosePanel + kEnter), 0);
    EXPECT_THAT(server.journal("login"), ElementsAre(HasSubstr("server=1")));
}

TEST_F(GameRun, TheChosenServerIsTheDefaultOfTheNextLaunch) {
    EXPECT_EQ(play(kOpenPanel + kTapSilverCoast + kEnter), 0);
    // No server is tapped here: the second launch must take server 2 from the home that both runs
    // share.
    EXPECT_EQ(play(enterSteps()), 0);
    EXPECT_THAT(server.journal("login"), ElementsAre(HasSubstr("server=2"), HasSubstr("server=2")));
}
