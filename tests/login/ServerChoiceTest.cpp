#include "engine/files/UserSettings.h"
#include "engine/widgets/ScrollView.h"
#include "login/LoginFixture.h"

using engine::UserSettings;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr char kPanelTitle[] = "Choose a Server";
constexpr char kMaintenance[] = "This server is closed for maintenance.";

struct ServerChoice : LoginFixture {
    /// Lists servers "S1", "S2" and so on, with these orders.
    void listServers(const std::vector<int>& orders) {
        std::string list;
        for (size_t id = 1; id <= orders.size(); ++id) {
            const std::string number = std::to_string(id);
            // Each item begins with a comma, and `substr(1)` below removes the first one. It would
            // throw on an empty list, so at least one order is needed.
            list += R"(, {"id": )" + number + R"(, "name": "S)" + number + R"(", "order": )" +
                    std::to_string(orders[id - 1]) + R"(, "address": "none", "port": 1, "state": "general"})";
        }
        server.command("list severs [" + list.substr(1) + "]");
    }

    /// The names of the servers on the screen, in the order they are drawn.
    static std::vector<std::string> shownServers() {
        std::vector<std::string> names;
        for (const std::string& text : shownTexts()) {
            if (testing::Value(text, testing::MatchesRegex("S[0-9]+"))) names.push_back(text);
        }
        return names;
    }
};

}  // namespace

TEST_F(ServerChoice, TheLastServerIsPreselectedWhileItIsListed) {
    reachEnterButton();
    // Server 2 is listed and gets selected again; 99 is not, so the selection falls back to "Amber
    // Vale".
    for (const auto& [stored, name] : {std::pair{2, "Silver Coast"}, {99, "Amber Vale"}}) {
        UserSettings::instance().setIntegerForKey("DefaultSeverIDann", stored);
        reportChannelLogin();
        EXPECT_THAT(shownTexts(), Contains(name));
    }
}

TEST_F(ServerChoice, ThePanelFillsTwoColumnsByOrderAndListsTheRecentServers) {
    // The highest order comes first, and of equal orders the later id: S2, S3, S1. Filled row by
    // row, that puts S2 and S1 on the left and S3 on the right.
    listServers({3, 9, 3});
    // Server 77 is not in the list, so it is left out of the recent ones.
    UserSettings::instance().setStringForKey("RecentServerListann", "3,77,1,");
    reachEnterButton();
    tap("S1");

    // The selected one, the two recent ones, then the left and the right column.
    EXPECT_THAT(shownServers(), ElementsAre("S1", "S3", "S1", "S2", "S1", "S3"));
    // A name can be on the screen several times. `placeOf` takes the one drawn last, which is the
    // one in the columns.
    EXPECT_EQ(placeOf("S2").y, placeOf("S3").y);
    EXPECT_LT(placeOf("S2").x, placeOf("S3").x);
    EXPECT_LT(placeOf("S1").y, placeOf("S2").y);

    tap("S2");
    EXPECT_THAT(shownServers(), ElementsAre("S2"));
}

TEST_F(ServerChoice, ALongListOpensAtItsTopAndScrollsToItsEnd) {
    listServers(std::vector<int>(21, 0));
    // The default server is not listed either, so nothing is selected and the enter button opens
    // the panel instead of logging in.
    server.command("list defaultSeverID 99");
    reachEnterButton();
    tap("Enter Game");
    ASSERT_TRUE(shows(kPanelTitle));

    const auto& view = *frame().member<engine::ScrollView>("mSeverList");
    // Labels scrolled out of sight still count as visible, so the view is asked whether a touch at
    // that place would reach its children.
    const auto isInView = [&](const char* name) { return view.passesTouchToChildren(placeOf(name)); };
    EXPECT_TRUE(isInView("S21"));
    EXPECT_FALSE(isInView("S1"));

    stage.drag(placeOf("S13"), placeOf("S13") + engine::Point{0, 600});
    stage.run(1);
    tap("S1");
    EXPECT_THAT(shownServers(), ElementsAre("S1"));
}

TEST_F(ServerChoice, AServerInMaintenanceCannotBePicked) {
    reachEnterButton();
    tap("Amber Vale");
    tap("Old Keep");
    EXPECT_TRUE(shows(kMaintenance));
    EXPECT_TRUE(shows(kPanelTitle));

    // This server can be picked while the notice is still up, but the login has to wait until the
    // notice has gone.
    tap("Silver Coast");
    tap("Enter Game");
    EXPECT_TRUE(shows("Enter Game")) << "the notice holds the login back";

    stage.run(1.5f);
    EXPECT_FALSE(shows(kMaintenance));
    tap("Enter Game");
    ASSERT_TRUE(runUntil([&] { return !server.journal("login").empty(); }));
    // The single entry shows that the tap during the notice sent nothing, and that the later pick
    // was used.
    EXPECT_THAT(server.journal("login"), ElementsAre(HasSubstr("server=2")));
}
