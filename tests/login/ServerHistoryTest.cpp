/*
 * Checks the record of recent servers, which is kept in the user settings under keys that end in
 * the player's name. A login puts its server in front and makes it the default; lookups by index
 * read the list, or the default if there is no list.
 */
#include "login/ServerHistory.h"

#include <gtest/gtest.h>

#include "engine/files/UserSettings.h"
#include "support/Sandbox.h"

using engine::UserSettings;

TEST(ServerHistory, ALoginMovesItsServerToTheFrontOfFour) {
    const Sandbox files;
    // A known server moves to the front without a duplicate, and a new one pushes out the fourth.
    // A number counts only if a comma follows, so "5,7" loses its 7. In the last case the unusable
    // values are dropped, and 6, the fifth value, is not kept either.
    const std::tuple<const char*, int, const char*> cases[] = {{"", 5, "5,"},
                                                               {"5,7,3,9,", 7, "7,5,3,9,"},
                                                               {"5,7,3,9,", 1, "1,5,7,3,"},
                                                               {"5,7", 1, "1,5,"},
                                                               {"x,-2,0,5,6,", 1, "1,5,"}};
    for (const auto& [before, server, after] : cases) {
        UserSettings::instance().setStringForKey("RecentServerListann", before);
        ServerHistory("ann").recordLogin(server);
        EXPECT_EQ(UserSettings::instance().getStringForKey("RecentServerListann"), after);
        EXPECT_EQ(UserSettings::instance().getIntegerForKey("DefaultSeverIDann"), server);
    }
}

TEST(ServerHistory, WithoutAListTheDefaultIsTheOneRecentServer) {
    const Sandbox files;
    UserSettings::instance().setIntegerForKey("DefaultSeverIDann", 12);
    const ServerHistory history("ann");
    EXPECT_EQ(history.getSereveIdByIdx(0), 12);
    EXPECT_EQ(history.getSereveIdByIdx(1), 0);
    EXPECT_EQ(ServerHistory("bob").getSereveIdByIdx(0), 0);

    UserSettings::instance().setStringForKey("RecentServerListann", "5,7,3");
    // The history object was made before this list was stored, so lookups read the settings
    // afresh. Index 2 gives 0 because no comma follows the 3.
    for (const auto& [index, id] : {std::pair{-1, 0}, {0, 5}, {1, 7}, {2, 0}}) {
        EXPECT_EQ(history.getSereveIdByIdx(index), id);
    }
}
