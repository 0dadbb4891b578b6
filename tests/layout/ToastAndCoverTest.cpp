/*
 * Checks the short notice that fades by itself and the cover page that loops an animation. The
 * ways to show a notice set its text and send a "toast" message; the test then puts the page on
 * the stage and calls `Enter`, which starts its clock. `showIn` instead places the page in a given
 * node and can call back at the end. The notice is one shared page, so a later call takes over
 * from an earlier one.
 */
#include <gmock/gmock.h>

#include "core/Language.h"
#include "engine/text/LabelBMFont.h"
#include "layout/LayoutManager.h"
#include "layout/LoadingAniPage.h"
#include "layout/MessageBoxPage.h"
#include "support/LogCapture.h"
#include "support/PageStage.h"
#include "tables/ShortMessage.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Toast : PageStage {
    LabelBMFont& label() { return *toast->member<LabelBMFont>("mMsg"); }

    MessageBoxPage* toast = MessageBoxPage::Get();
    int ends = 0;
};

TEST_F(Toast, ShowsTheTranslationOfAKeyOrAnErrorCode) {
    Language::Get()->setString("@Hello", "Hello");
    files.addToPackage("txt/ErrorCode.txt", "id msg\n12 @Hello\n");
    // Code 12 takes two lookups, from the error table to "@Hello" and from there to "Hello". A key
    // without a translation is shown as it is, while a code without a row gives an empty text and
    // still sends its message.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { MessageBoxPage::Msg_Box_Lan("@Hello"); }, "Hello"},
        {[] { MessageBoxPage::Msg_Box_Lan("@Unknown"); }, "@Unknown"},
        {[] { MessageBoxPage::showMsgByErrCode(12); }, "Hello"},
        {[] { MessageBoxPage::showMsgByErrCode(13); }, ""},
        {[] { showShortMessage("From a table"); }, "From a table"},
    };
    for (const auto& [show, text] : cases) {
        show();
        EXPECT_EQ(label().getString(), text);
        EXPECT_THAT(takeMessages(), ElementsAre("toast"));
    }
}

TEST_F(Toast, HoldsForASecondFromItsLatestStartAndFades) {
    MessageBoxPage::Msg_Box("Hello");
    stage.add(toast)->Enter(nullptr);
    stage.run(1.15f);
    // The fade starts after one second, and 0.15 seconds into it the opacity is about half of 255.
    EXPECT_NEAR(label().getOpacity(), 128, 20);

    // Entering again in mid-fade starts the full second anew. On the first clock the label would
    // be long gone after another 0.9 seconds.
    toast->Enter(nullptr);
    stage.run(0.9f);
    EXPECT_EQ(label().getOpacity(), 255);
    stage.run(0.5f);
    for (const auto& part : toast->member("mRootNode")->getChildren()) EXPECT_EQ(part->getOpacity(), 0);
    EXPECT_NE(toast->getParent(), nullptr);
}

TEST_F(Toast, ACentredOneMovesToItsFrameLeavesItAndCallsBackOnce) {
    Node* frame = stage.add(Node::create());
    frame->setContentSize({200, 400});
    MessageBoxPage::showIn(stage.scene(), "First", [&] { ends += 10; });
    // The second call replaces the callback of the first. Had the first run as well, `ends` would
    // be 11 and not 1.
    MessageBoxPage::showIn(*frame, "Second", [&] { ++ends; });
    EXPECT_EQ(toast->getPosition(), (Point{100, 200}));

    MessageBoxPage::showMsg("Third");
    stage.run(1.4f);
    EXPECT_EQ(toast->getParent(), nullptr);

    // Shown the plain way afterwards, the page is back at the origin and no longer has a callback
    // to run.
    stage.add(toast)->Enter(nullptr);
    stage.run(1.4f);
    EXPECT_EQ(toast->getPosition(), Point());
    EXPECT_EQ(ends, 1);
}

TEST_F(Toast, DoesNotCallATargetThatIsGone) {
    // Nothing holds the new node, so it is gone before the notice ends and the callback must be
    // dropped.
    MessageBoxPage::Msg_Box_Lan("Hello", false, Node::create(), [&] { ++ends; });
    stage.add(toast)->Enter(nullptr);
    stage.run(1.4f);
    EXPECT_EQ(ends, 0);
}

TEST_F(Toast, DoesNotReportItsOwnBrokenLayout) {
    // Unloading makes the page read its layout again, this time the broken one. A notice about
    // that failure would appear as a second "toast".
    toast->unload();
    files.addToPackage("vlay/MessageBox.vlay", "broken");
    MessageBoxPage::Msg_Box("Hello");
    toast->Enter(nullptr);
    EXPECT_THAT(takeMessages(), ElementsAre("toast"));
}

struct Cover : PageStage {
    LoadingAniPage* cover = stage.add(LayoutManager::Get()->getPage<LoadingAniPage>());
};

TEST_F(Cover, AsksToBeShownUnlessItIs) {
    cover->Enter(nullptr);
    cover->showPage();
    EXPECT_THAT(takeMessages(), IsEmpty());

    cover->hidePage();
    cover->showPage();
    EXPECT_THAT(takeMessages(), ElementsAre("uncover LoadingAniPage", "cover LoadingAniPage"));
}

TEST_F(Cover, LoopsItsTimelineAndReportsAMissingOneOnce) {
    cover->load();
    cover->Enter(nullptr);
    stage.run(3.5f);
    // A single action after 3.5 seconds shows that a new round replaces the last one and does not
    // pile up on it.
    EXPECT_EQ(cover->getChildren().at(0)->numberOfRunningActions(), 1U);

    files.addToPackage("Still.vlay", "<layout/>");
    cover->loadVlayFile("Still.vlay", true);
    const LogCapture log;
    cover->Enter(nullptr);
    stage.run(1);
    // The pattern must match the whole log, so a second line from any later frame would fail it.
    EXPECT_THAT(log.text(), testing::MatchesRegex("[^\n]*Faild to run animation:Default Timeline\n"));
}

}  // namespace
