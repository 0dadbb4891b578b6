/*
 * Drives the popup pages as a player would and checks the texts they show and the messages they
 * send to the main frame. A test usually puts its data files or channel row in place first,
 * because the pages read them when opened, then opens the page, taps by caption and compares the
 * messages in order. The test stands in for the main frame: a push message opens nothing by
 * itself, so each page is opened and left by hand.
 */
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "pages/AboutPage.h"
#include "pages/CDKeyMsgPage.h"
#include "pages/ConfirmPage.h"
#include "pages/NoticeBox.h"
#include "pages/PageFixture.h"
#include "pages/Popup1stPayTipPage.h"
#include "pages/TestHTMLPopup.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using NativePages = PageFixture;

TEST_F(NativePages, ConfirmAnswersOnceAndClosingMeansNo) {
    std::vector<bool> answers;
    // The empty name means no button: that round taps a bare point of the stage instead.
    for (const char* button : {"Yes", "No", ""}) {
        ConfirmPage::showPage("@Close", [&](bool yes) { answers.push_back(yes); });
        ConfirmPage& page = open<ConfirmPage>();
        EXPECT_EQ(textOf(page, "mDecisionTex"), "@Close");
        // Tapping twice shows that the second tap still asks for a pop but gives no second answer:
        // six taps in three rounds leave three answers.
        for (int taps = 0; taps < 2; ++taps) *button ? tapCaption(page, button) : stage.tap({580, 630});
        EXPECT_THAT(takeRequests(), ElementsAre("push ConfirmPage", "pop ConfirmPage", "pop ConfirmPage"));
        leave(page);
    }
    EXPECT_THAT(answers, ElementsAre(true, false, false));
}

TEST_F(NativePages, AQuestionAskedFromAnAnswerIsPushedEmpty) {
    // The second question is asked while the first is still being answered. The expected order is
    // pop before push, and the text set from inside the callback is gone when the page opens
    // again.
    ConfirmPage::showPage("First", [](bool) { ConfirmPage::showPage("Second", nullptr); });
    tapCaption(open<ConfirmPage>(), "Yes");
    EXPECT_THAT(takeRequests(), ElementsAre("push ConfirmPage", "pop ConfirmPage", "push ConfirmPage"));
    EXPECT_EQ(textOf(open<ConfirmPage>(), "mDecisionTex"), "");
}

TEST_F(NativePages, TheNoticeShowsItsLinesAndConfirmsOnlyByItsButton) {
    int confirmed = 0;
    const auto show = [&] {
        NoticeBox::showPage(
            "one", "two", "three", [&] { ++confirmed; }, "@Collect", "Title");
    };
    show();
    NoticeBox& page = open<NoticeBox>();
    EXPECT_EQ(textOf(page, "mTitle") + textOf(page, "mPopMsg1") + textOf(page, "mPopMsg3"), "Titleonethree");
    EXPECT_EQ(page.member("mPopMsg2")->getColor(), (Color3B{184, 140, 255}));
    EXPECT_FALSE(page.member("mClose")->isVisible());

    // The close button is hidden, so no tap by caption could reach it. It is activated directly to
    // show that it pops the page without confirming.
    page.member<MenuItem>("mClose")->activate();
    EXPECT_EQ(confirmed, 0);
    // Only the request is repeated. The page opened above is still on the stage and serves the
    // second round too.
    show();
    tapCaption(page, "Collect");
    EXPECT_EQ(confirmed, 1);
    EXPECT_THAT(takeRequests(), ElementsAre("push NoticeBox", "pop NoticeBox", "push NoticeBox", "pop NoticeBox"));
}

TEST_F(NativePages, AboutListsWhatTheChannelDoesNotHideFromTheBottomUp) {
    files.addToPackage("txt/About.txt",
                       "header\n2\tTwo\ta\ticons/gem.png\n5\tFive\tb\ticons/gem.png\n"
                       "7\tnone\tc\ticons/gem.png\n25\tTwenty-five\td\ticons/gem.png\n");
    // Ids are compared whole: 2 and 5 are hidden, while 25 stays although it is made of the same
    // digits. The header line gives no entry, which leaves 7 and 25, and the row named none
    // appears as Kelvaris.
    setChannel("0", "2,5", "");
    AboutPage& page = open<AboutPage>();
    stage.run(1);
    const auto& entries = page.member<ScrollView>("mContent")->getContainer()->getChildren();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(textOf(dynamic_cast<LayoutNode&>(*entries[0]), "mName"), "Kelvaris");
    EXPECT_EQ(textOf(dynamic_cast<LayoutNode&>(*entries[1]), "mName"), "Twenty-five");
    EXPECT_EQ(entries[1]->getPosition(), (Point{4, 136}));
    tapCaption(page, "Back");
    EXPECT_THAT(takeRequests(), ElementsAre("change SettingsPage"));
    leave(page);

    // With all four ids hidden there is nothing to list, so opening the page is enough to get a
    // toast and the way back to the settings.
    setChannel("0", "2,5,7,25", "");
    open<AboutPage>();
    EXPECT_THAT(takeRequests(), ElementsAre("toast", "change SettingsPage"));
}

TEST_F(NativePages, FirstPayShowsTheRewardsAndOffersTheRechargePage) {
    setChannel("500", "", "");
    Popup1stPayTipPage::showPage(Popup1stPay_Page_Type::Gems);
    auto& page = open<Popup1stPayTipPage>();
    EXPECT_EQ(textOf(page, "mTitle"), "Not Enough Gems");
    EXPECT_EQ(textOf(page, "mRewardFor1stPay"), "Top up 500 to receive:");
    EXPECT_EQ(page.member<Sprite>("mItem3Pic")->getTexture(), TextureCache::instance().addImage("icons/gem.png"));
    EXPECT_EQ(page.member("mItem2Frame")->getColor(), (Color3B{184, 140, 255}));

    // Captions must match in full, so "Top up" finds the button and not the line "Top up 500 to
    // receive:". Close only pops, while the other button pushes the recharge page before it pops
    // its own.
    tapCaption(page, "Close");
    tapCaption(page, "Top up");
    EXPECT_THAT(takeRequests(), ElementsAre("push Popup1stPayTipPage", "pop Popup1stPayTipPage", "push RechargePage",
                                            "pop Popup1stPayTipPage"));
}

TEST_F(NativePages, ABadRewardFileLeavesTheLayoutsContent) {
    // In turn: broken JSON, an array instead of an object, another version number, the right
    // version with values of the wrong types, and an empty file. Each must leave the lock icon and
    // the white frame as they were.
    for (const char* text : {"{", "[1]", R"({"version": 2, "icon1": "icons/gem.png", "quality1": 4})",
                             R"({"version": 1, "icon1": 7, "description1": [], "quality1": "4"})", ""}) {
        files.addToPackage("pay1st.cfg", text);
        auto& page = open<Popup1stPayTipPage>();
        EXPECT_EQ(page.member<Sprite>("mItem1Pic")->getTexture(), TextureCache::instance().addImage("icons/lock.png"));
        EXPECT_EQ(page.member("mItem1Frame")->getColor(), kWhite) << text;
        leave(page);
    }
    // Calls pile up over the whole loop, so this allows one message box for all five texts.
    EXPECT_THAT(host.takeCalls("showMessageBox"), ElementsAre(HasSubstr("Failed open file: pay1st.cfg !!")));
}

TEST_F(NativePages, TheGiftCodeIsTypedWrappedAndCheckedForLength) {
    files.addToPackage("txt/Varible.txt", "");
    CDKeyMsgPage& page = open<CDKeyMsgPage>();
    // 13 and 14 lie on either side of the shortest accepted length, and 50 is long enough to be
    // wrapped. Only the short code sends a message, the toast.
    for (const auto& [length, tooShort] : {std::pair(13, true), {14, false}, {50, false}}) {
        tap(page.member("mMessage"));
        host.answerInput(std::string(length, 'x'));
        tapCaption(page, "Redeem");
        EXPECT_EQ(takeRequests().size(), tooShort ? 1U : 0U) << length;
    }
    EXPECT_EQ(toastText(), "That code is too short.");
    // A line holds 38 characters, so 50 break into 38 and 12.
    const std::string wrappedCode = std::string(38, 'x') + "\n" + std::string(12, 'x');
    EXPECT_EQ(textOf(page, "mMessage"), wrappedCode);

    // The input box is still open when the page closes, so its answer comes too late and must not
    // replace the shown code.
    tap(page.member("mMessage"));
    tapCaption(page, "Close");
    host.answerInput("late");
    EXPECT_EQ(textOf(page, "mMessage"), wrappedCode);
    EXPECT_THAT(takeRequests(), ElementsAre("pop CDKeyMsgPage"));
}

TEST_F(NativePages, TheHtmlElementsActOnTheNewestLabel) {
    files.addToPackage("html.htm", "<p id='1001'>drag</p><p id='2000'>next</p>");
    files.addToPackage("htmltest/html.htm", "<p id='1002'>hide</p>");
    // The first visit's label stays behind as a child of the page, so the second visit has an
    // older label to compare with the newest.
    leave(open<TestHTMLPopup>());
    TestHTMLPopup& page = open<TestHTMLPopup>();
    ASSERT_EQ(page.getChildrenCount(), 3U);
    const Node& older = *page.getChildren()[1];
    const Node& newest = *page.getChildren()[2];

    // The drag covers 120 - 80 = 40 across and 925 - 945 = -20 upwards or downwards, and only the
    // newest label may move by it.
    stage.drag({80, 945}, {120, 925});
    EXPECT_EQ(newest.getPosition() - older.getPosition(), (Point{40, -20}));
    // "hide" is only in the second file, so it can be tapped once "next" has replaced the label's
    // content.
    tapCaption(newest, "next");
    tapCaption(newest, "hide");
    EXPECT_TRUE(older.isVisible() && !newest.isVisible());
    tapCaption(page, "Close");
    EXPECT_THAT(takeRequests(), ElementsAre("pop TestHTMLPopup"));
}

}  // namespace
