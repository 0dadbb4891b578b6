#include <json/writer.h>

#include "core/JsonReading.h"
#include "engine/host/Java.h"
#include "engine/widgets/ScrollView.h"
#include "pages/PageFixture.h"
#include "pages/announcements/AnnouncementContent.h"
#include "pages/announcements/AnnouncementFile.h"
#include "pages/announcements/AnnouncementNewPage.h"
#include "pages/announcements/AnnouncementPage.h"
#include "shell/driver/GamePrecedure.h"
#include "support/Eventually.h"
#include "support/StandInServer.h"
#include "tables/AnnouncementTable.h"
#include "update/SeverConsts.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr int kNow = 1000;

/// A file with one announcement for each text, which gives the members in which it differs from the usual.
std::string fileOf(const std::vector<std::string>& differences) {
    Json::Value file;
    for (const std::string& members : differences) {
        Json::Value announcement = *json::parse(R"({"idName": "n", "timeMsg": "none", "Msg": "", "picPath": "none",
            "StartTime": 0, "EndTime": 2000, "severDelayTime": 0, "orderNo": 0, "IsHaveButton": 0, "ButtonText": "Go",
            "ButtonGoPage": "There", "ButtonType": 0, "changeOrPush": 0, "AdventureId": 0, "AnnouncementId": 1})");
        const Json::Value changes = *json::parse("{" + members + "}");
        for (const std::string& key : changes.getMemberNames()) announcement[key] = changes[key];
        if (!announcement.isMember("Title")) announcement["Title"] = announcement["AnnouncementId"].asString();
        file["announcementConfig"].append(announcement);
    }
    return file.toStyledString();
}

struct Announcements : PageFixture {
    Announcements() { GamePrecedure::Get()->setServerTime(kNow); }

    /// From the bottom up.
    static std::vector<LayoutContainer*> cardsOf(const LayoutNode& page) {
        std::vector<LayoutContainer*> cards;
        for (const auto& card : page.member<ScrollView>("mAnnMsgContent")->getContainer()->getChildren()) {
            cards.push_back(dynamic_cast<LayoutContainer*>(card.get()));
        }
        return cards;
    }

    static std::string titlesOf(const LayoutNode& page) {
        std::string titles;
        for (const LayoutContainer* card : cardsOf(page)) titles += textOf(*card, "mAnnSubTitle") + " ";
        return titles;
    }
};

TEST_F(Announcements, ThoseForThisChannelAndMomentAreShownInOrder) {
    setChannel("0", "", "3,12");
    ASSERT_TRUE(storeAnnouncements(fileOf({
        R"("AnnouncementId": 9, "orderNo": 2, "StartTime": 1000)",
        R"("AnnouncementId": 8, "orderNo": 1, "EndTime": 1000)",
        R"("AnnouncementId": 7, "orderNo": 2, "EndTime": 5, "severDelayTime": 1001)",
        R"("AnnouncementId": 123)",
        R"("AnnouncementId": 12)",
        R"("AnnouncementId": 20, "StartTime": 1001)",
        R"("AnnouncementId": 21, "severDelayTime": 1000)",
        R"("AnnouncementId": 22, "Msg": null)",
        R"("AnnouncementId": 23, "orderNo": "1")",
        R"("AnnouncementId": 24, "Title": 5)",
    })));
    EXPECT_EQ(titlesOf(open<AnnouncementPage>()), "123 8 7 9 ");

    setChannel("0", "", "");
    EXPECT_EQ(titlesOf(open<AnnouncementPage>()), "12 123 8 7 9 ");
    EXPECT_THAT(takeRequests(), IsEmpty());

    GamePrecedure::Get()->setServerTime(3000);
    open<AnnouncementPage>();
    EXPECT_THAT(takeRequests(), ElementsAre("pop AnnouncementPage"));
}

TEST_F(Announcements, ANewCardGrowsByItsParagraphsPictureAndButton) {
    storeAnnouncements(fileOf({R"("Msg": "A##B")", R"("AnnouncementId": 2, "Msg": "A##B", "IsHaveButton": 1,
                                                      "picPath": "icons/gem.png", "timeMsg": "Today")"}));
    const auto cards = cardsOf(open<AnnouncementNewPage>());
    ASSERT_EQ(cards.size(), 2U);
    const float plainHeight = cards[0]->member("mAnnSubMsg")->getContentSize().height + 90;
    EXPECT_EQ(textOf(*cards[0], "mAnnSubMsg"), "A\n\nB\n");
    EXPECT_EQ(cards[1]->boundingBox(), (Rect{{0, plainHeight}, {540, plainHeight + 96 + 90}}));
    for (const char* member : {"mTimeMsg", "mAnnPic", "mGoToBtnNode"}) {
        EXPECT_TRUE(!cards[0]->member(member)->isVisible() && cards[1]->member(member)->isVisible()) << member;
    }
}

TEST_F(Announcements, AnOldCardIsOfTheKindItsPictureAsksForAndReversesTheButton) {
    storeAnnouncements(fileOf({R"("Msg": "A#B")", R"("AnnouncementId": 2, "IsHaveButton": 1, "picPath": "any")"}));
    const auto cards = cardsOf(open<AnnouncementPage>());
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_EQ(textOf(*cards[0], "mAnnSubMsg"), "A#B");
    EXPECT_EQ(textOf(*cards[1], "mAnnSubNum"), "n");
    EXPECT_FALSE(cards[1]->member("mButtonNode")->isVisible());

    tapCaption(*cards[0], "Go");
    EXPECT_THAT(takeRequests(), ElementsAre("change There", "pop AnnouncementPage"));
}

TEST_F(Announcements, ACardsButtonLeadsOnEvenAfterTheStoreIsEmptied) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"("changeOrPush": 0)", {"change There", "pop AnnouncementNewPage"}},
        {R"("changeOrPush": 1)", {"push There", "pop AnnouncementNewPage"}},
        {R"("changeOrPush": 2)", {"pop AnnouncementNewPage"}},
        {R"("ButtonType": 1)", {}},
    };
    for (const auto& [member, requests] : cases) {
        storeAnnouncements(fileOf({R"("IsHaveButton": 1, )" + member}));
        const auto& page = open<AnnouncementNewPage>();
        AnnouncementTableManager::Get()->clearAnnouncementItem();
        tapCaption(page, "Go");
        EXPECT_EQ(takeRequests(), requests) << member;
    }
    EXPECT_THAT(host.takeCalls("openUrlOutside"), ElementsAre(HasSubstr("There")));
}

TEST_F(Announcements, ARemovedCardLeavesItsPlaceEmpty) {
    storeAnnouncements(fileOf({""}));
    auto& page = open<AnnouncementPage>();
    const AnnouncementItem& announcement = AnnouncementTableManager::Get()->rows().begin()->second;
    const auto addCard = [&] {
        auto card = std::make_unique<AnnouncementContent>(announcement);
        card->init();
        const ContentBase* added = card.get();
        page.addItem(std::move(card));
        return added;
    };
    page.removeItem(addCard());
    addCard();

    const auto cards = cardsOf(page);
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_EQ(cards[1]->getPositionY(), 2 * cards[0]->getContentSize().height);
}

TEST_F(Announcements, ACardWithoutItsMembersSaysSoAndGoesOn) {
    for (const char* file : {"vlay/AnnouncementContent.vlay", "vlay/AnnouncementContent2.vlay"}) {
        files.addToPackage(file, "<layout size='10 10'/>");
    }
    storeAnnouncements(fileOf({R"("IsHaveButton": 1)", R"("AnnouncementId": 2, "picPath": "any")"}));
    const auto missing = [](const std::string& member) { return HasSubstr("Failed to find variable:" + member + ")"); };

    // The older cards can do without their texts and button, but not their frame or picture.
    EXPECT_EQ(cardsOf(open<AnnouncementPage>()).size(), 2U);
    EXPECT_THAT(host.takeCalls("showMessageBox"),
                ElementsAre(missing("mTopNode"), missing("mMiddleNode"), missing("mEndNode"), missing("mTopNode"),
                            missing("mMiddleNode"), missing("mEndNode"), missing("mAnnPic")));

    EXPECT_EQ(cardsOf(open<AnnouncementNewPage>()).size(), 2U);
    EXPECT_THAT(host.takeCalls("showMessageBox"), testing::Contains(missing("mMiddleNode")));
}

TEST_F(Announcements, ANewCardWithoutAMiddleGrowsFromNothing) {
    files.addToPackage("vlay/AnnouncementContent.vlay", R"(<layout size="540 10">
        <node member="mBackGround" size="100% 10"/><node member="mContentNode" size="100% 10" at="0 4"/></layout>)");
    storeAnnouncements(fileOf({R"("IsHaveButton": 1)"}));
    const auto cards = cardsOf(open<AnnouncementNewPage>());
    ASSERT_EQ(cards.size(), 1U);
    const float height = 90 + 90;  // The title and time, and the button.
    EXPECT_EQ(cards[0]->getContentSize().height, height);
    EXPECT_EQ(cards[0]->member("mBackGround")->getContentSize().height, height);
    EXPECT_EQ(cards[0]->member("mContentNode")->getPositionY(), 4 + height);
}

TEST_F(Announcements, WithoutAnAddressThePageSaysSoAndCloses) {
    open<AnnouncementNewPage>();
    EXPECT_THAT(takeRequests(), ElementsAre("toast", "pop AnnouncementNewPage"));
}

struct AnnouncementDownloads : Announcements {
    AnnouncementDownloads() {
        host.answer("getNetworkStatus", "1");
        files.addToPackage("game.cfg",
                           R"({"version": 1, "localVerson": "1.0.0", "sever": ")" + server.serverListAddress() + "\"}");
        fetchServerList();
    }

    static void fetchServerList() {
        SeverConsts& flow = *SeverConsts::Get();
        flow.init("game.cfg");
        flow.start();
        ASSERT_TRUE(eventually([&] {
            flow.update();
            return flow.getListState() == SeverConsts::ListState::Current;
        }));
    }

    static bool awaitCards(AnnouncementNewPage& page) {
        return eventually([&] {
            page.Execute(nullptr);
            return cardsOf(page).size() == 3;
        });
    }

    /// Opens the page until it shows cards, and gives the number of downloads so far.
    size_t visit() {
        AnnouncementNewPage& page = open<AnnouncementNewPage>();
        EXPECT_TRUE(awaitCards(page));
        leave(page);
        return server.journal("get /announcements.json").size();
    }

    std::string awaitBox(AnnouncementNewPage& page) {
        std::vector<std::string> boxes;
        const bool shown = eventually([&] {
            page.Execute(nullptr);
            boxes = host.takeCalls("showDialog");
            return !boxes.empty();
        });
        return shown ? boxes.front() : "no box";
    }

    static void pressOk(AnnouncementError box) { engineHelper.call("nativeDialogOkCallback", static_cast<int>(box)); }

    StandInServer server;
};

TEST_F(AnnouncementDownloads, TheFileIsKeptForHalfAnHourOrUntilANewerVersion) {
    EXPECT_EQ(visit(), 1U);
    GamePrecedure::Get()->setServerTime(kNow + 1859);
    EXPECT_EQ(visit(), 1U);
    AnnouncementTableManager::Get()->clearAnnouncementItem();
    EXPECT_EQ(visit(), 1U);

    GamePrecedure::Get()->setServerTime(kNow + 1860);
    EXPECT_EQ(visit(), 2U);
    GamePrecedure::Get()->setServerTime(kNow);
    EXPECT_EQ(visit(), 3U);
    server.command("list internalAnnouncementVersion 2");
    fetchServerList();
    EXPECT_EQ(visit(), 4U);
}

TEST_F(AnnouncementDownloads, EachFailureHasItsBoxWhoseOkTriesAgain) {
    server.command("fault /announcements.json error");
    AnnouncementNewPage& page = open<AnnouncementNewPage>();
    EXPECT_THAT(awaitBox(page), HasSubstr("could not be downloaded. [10008], 10008"));

    server.command("fault /announcements.json garble");
    pressOk(AnnouncementError::DownloadFailed);
    EXPECT_THAT(awaitBox(page), HasSubstr("[10005], 10005"));

    SeverConsts::initSearchPath();
    server.command("fault /announcements.json undecodable");
    host.answer("getNetworkStatus", "0");
    pressOk(AnnouncementError::Unusable);
    EXPECT_THAT(awaitBox(page), HasSubstr("no network connection., 10007"));

    server.command("fault /announcements.json none");
    pressOk(AnnouncementError::Unreadable);
    EXPECT_TRUE(awaitCards(page));
}

TEST_F(AnnouncementDownloads, OneThatAnEarlierVisitLeftBehindDoesNotStandInForTheNext) {
    leave(open<AnnouncementNewPage>());
    CurlDownload::Get()->update();
    ASSERT_TRUE(eventually([&] { return !server.journal("get /announcements.json").empty(); }));

    // Only the second download can bring a box.
    server.command("fault /announcements.json error");
    AnnouncementNewPage& page = open<AnnouncementNewPage>();
    EXPECT_THAT(awaitBox(page), HasSubstr("[10008]"));
}

TEST_F(AnnouncementDownloads, TheThirtiethFailureClosesThePage) {
    server.command("fault /announcements.json error");
    AnnouncementNewPage& page = open<AnnouncementNewPage>();
    for (int failures = 1; failures <= 30; ++failures) {
        ASSERT_THAT(takeRequests(), IsEmpty());
        ASSERT_THAT(awaitBox(page), HasSubstr("[10008]"));
        pressOk(AnnouncementError::DownloadFailed);
    }
    EXPECT_THAT(takeRequests(), ElementsAre("pop AnnouncementNewPage"));
}

}  // namespace
