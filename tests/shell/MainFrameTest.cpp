/*
 * Drives the real main frame through logins, page changes, pushes, covers and blurs, and judges it
 * mostly by the order in which test pages are entered and left. Pages append to one shared string,
 * which a reader empties, so an expectation sees just what happened since the last reading. A
 * scheduled call executes the frame and then delivers messages once per stage frame, which means
 * that queued work shows up only after the stage has stepped or run. The tests enter the frame
 * first, as the buttons, nodes and fade they rely on belong to a login.
 */
#include "shell/mainframe/MainFrame.h"

#include <gmock/gmock.h>

#include <functional>

#include "core/messages/PageMessage.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelBMFont.h"
#include "engine/widgets/ScrollView.h"
#include "layout/LayoutManager.h"
#include "layout/MessageBoxPage.h"
#include "layout/NativePage.h"
#include "platform/GamePlatformInfo.h"
#include "platform/JavaClasses.h"
#include "shell/driver/GamePrecedure.h"
#include "shell/driver/ServerDateManager.h"
#include "support/JavaHost.h"
#include "support/Sandbox.h"
#include "support/Stage.h"
#include "update/SeverConsts.h"

using engine::ScrollView;

namespace {

// Shared by all pages because the relative order of their entries and exits is what the tests
// compare, such as "-B-MainScenePage+A".
std::string gEvents;

/// A page that notes when it is entered and left.
struct Page : NativePage {
    Page(std::string name, const char* file) : NativePage(file), name(std::move(name)) {}

    void Enter(MainFrame*) override {
        // The name is noted before the hook runs, so events that the hook causes come after this
        // page's own. Exit keeps the same order.
        gEvents += "+" + name;
        if (onEnter) onEnter();
    }
    void Execute(MainFrame*) override {
        ++frames;
        if (onExecute) onExecute();
    }
    void Exit(MainFrame*) override {
        gEvents += "-" + name;
        if (onExit) onExit();
    }

    std::string name;
    int frames = 0;
    std::function<void()> onEnter;
    std::function<void()> onExecute;
    std::function<void()> onExit;
};

// Members are built in the order sandbox, stage, frame, and the scheduled call is declared last so
// that it is destroyed first, while the stage and the files still exist.
class MainFrameTest : public testing::Test {
protected:
    MainFrameTest() {
        files.addToPackage("Page.vlay", "<layout/>");
        // The flags decide how a pushed page moves: "push" scales it in, "wait" holds back Enter
        // until that has finished, "pop" scales it out before Exit. Slow does all three, while
        // Quick scales in but is entered and left at once.
        files.addToPackage("PushPage.txt", "id name push wait pop extra blur\n1 Slow 1 1 1 0 0\n2 Quick 1 0 0 0 0\n");
        files.addToPackage("PlatformRoleConfig.txt", "header\n1 Android 0 x x 1 x 0 x x x 0 0 x x 1 0\n");
        files.copyDemoPackage();
        SeverConsts::initSearchPath();
        SeverConsts::setOriginalSearchPath();
        // A name outside this list, such as "Unknown", has no page behind it, which the tests use
        // to check that such a request changes nothing.
        for (const char* name : {"MainScenePage", "BattlePage", "ChooseRolePage", "A", "B", "C", "Slow", "Quick"}) {
            addPage(name, "Page.vlay");
        }
        GamePlatformInfo::getInstance()->registerPlatform();
        // Execute comes before the message update, so a page change asked for by showPage waits
        // for the next frame's Execute.
        mUpdate = engine::Scheduler::instance().everyFrame([this](float) {
            frame.Execute(GamePrecedure::Get());
            MessageManager::Get()->update();
        });
    }

    static void addPage(const char* name, const char* file) {
        LayoutManager::Get()->registerPage(name, engine::create<Page>(name, file));
    }
    // The cast is to a reference, so a registered page of another type throws instead of giving
    // null.
    static Page& page(const std::string& name) { return dynamic_cast<Page&>(*LayoutManager::Get()->getPage(name)); }
    // Reading also empties the record, so two readings in a row give the events once and then
    // nothing.
    static std::string events() { return std::exchange(gEvents, ""); }

    /// Enters the frame, sits out its fade, and gives the events of that.
    std::string enter(int role = 1) {
        // The role has to be set before Enter, which picks the first page by it: 0 leads to the
        // role choice, the default 1 leads home.
        ServerDateManager::Get()->m_iRoleItemID = role;
        frame.Enter(GamePrecedure::Get());
        stage.run(1.2f);
        return events();
    }

    bool isShown(const char* member) const { return frame.member(member)->isVisible(); }

    static constexpr engine::Point kHomeButton{96, 60};
    static constexpr engine::Point kBattleButton{208, 60};

    Sandbox files;
    Stage stage;
    MainFrame& frame = *MainFrame::getInstance();

private:
    engine::ScheduledCall mUpdate;
};

}  // namespace

TEST_F(MainFrameTest, APlayerWithoutARoleChoosesOneAndGoesHomeWhenItsDataHasCome) {
    EXPECT_EQ(enter(0), "+ChooseRolePage");
    GamePrecedure::Get()->setDataComplete();
    stage.run(0.1f);
    // The battle page is entered before the home page, the same order as at a login that already
    // has a role.
    EXPECT_EQ(events(), "-ChooseRolePage+BattlePage+MainScenePage");
    EXPECT_EQ(frame.getCurShowPageName(), "MainScenePage");
}

TEST_F(MainFrameTest, ChangesTheMainPageAndSwapsItForTheBattle) {
    EXPECT_EQ(enter(), "+BattlePage+MainScenePage");
    frame.pushPage("B");
    // These are only requests: the home page is already current, "Unknown" has no page, and A is
    // what the next step shows. Until then just the push of B has left an event.
    for (const char* name : {"MainScenePage", "Unknown", "A"}) frame.showPage(name);
    EXPECT_EQ(events(), "+B");
    stage.step();
    // Pushed pages are left before the main page is exchanged, and the old main page is also
    // unloaded.
    EXPECT_EQ(events(), "-B-MainScenePage+A");
    EXPECT_FALSE(page("MainScenePage").getLoaded());

    MsgMainFrameChangePage behindPushed;
    behindPushed.pageName = "C";
    // With this flag off, B outlives the change from A to C and is left only by the pop message,
    // hence "-B" at the very end.
    behindPushed.needPopAllPage = false;
    frame.pushPage("B");
    frame.onReceiveMassage(&behindPushed);
    postPageMessage<MsgMainFramePopPage>("popAllPage");
    stage.step();
    EXPECT_EQ(events(), "+B-A+C-B");

    stage.tap(kBattleButton);
    // There is no "+BattlePage" here because the battle was entered at login and has stayed so.
    // The tap only leaves C and uncovers the fight node.
    EXPECT_EQ(events(), "-C");
    EXPECT_TRUE(isShown("mNodeFight"));
    EXPECT_EQ(frame.getCurShowPageName(), "");

    stage.tap(kHomeButton);
    stage.step();
    EXPECT_EQ(events(), "+MainScenePage");
    EXPECT_FALSE(isShown("mNodeFight"));
    EXPECT_GT(page("BattlePage").frames, page("MainScenePage").frames) << "the battle runs behind every page";
}

TEST_F(MainFrameTest, PushingAPushedPageOnlyRaisesIt) {
    enter();
    for (const char* name : {"A", "B", "Unknown", "A"}) frame.pushPage(name);
    EXPECT_EQ(events(), "+A+B");
    // The last child is drawn on top, so A now lies above B although it was pushed first.
    EXPECT_EQ(frame.member("mNodeMid")->getChildren().back(), &page("A"));
    // A was pushed twice and B once. Equal counts show that the second push hung nothing further
    // into A.
    EXPECT_EQ(page("A").getChildrenCount(), page("B").getChildrenCount());
    // The pages are left in the order of their first push, and neither the battle nor the home
    // page is entered a second time.
    EXPECT_EQ(enter(), "-A-B") << "a later login starts without them";
}

TEST_F(MainFrameTest, PushedPagesCoversAndNoTouchKeepTouchesFromTheButtons) {
    enter();
    const std::pair<std::function<void()>, std::function<void()>> blockers[] = {
        {[&] { frame.pushPage("A"); }, [&] { frame.popPage("A"); }},
        {[&] { frame.showCover("LoadingAniPage"); }, [&] { frame.hideCover(); }},
        {[&] { frame.showNoTouch(); }, [&] { frame.hideNoTouch(); }},
    };
    for (const auto& [block, unblock] : blockers) {
        // The previous round ended with the battle shown, so the home page is brought back first.
        // Unlike showPage, this call acts at once and needs no step.
        frame._showPage("MainScenePage");
        block();
        stage.tap(kBattleButton);
        EXPECT_FALSE(isShown("mNodeFight"));
        unblock();
        // The same tap has to work once the blocker is gone, otherwise the first check would also
        // pass with a dead button or a wrong position.
        stage.tap(kBattleButton);
        EXPECT_TRUE(isShown("mNodeFight"));
    }
}

TEST_F(MainFrameTest, PagesScaleInAndOutAsTheirRowsSay) {
    enter();
    frame.pushPage("Slow");
    frame.pushPage("Quick");
    EXPECT_EQ(events(), "+Quick");
    // Quick is entered while its scale is still 0, whereas Slow has left no event yet because its
    // row makes it wait.
    EXPECT_EQ(page("Quick").getScale(), 0);
    stage.run(0.5f);
    EXPECT_EQ(events(), "+Slow");

    // The second pop of Slow arrives while it is scaling out and must not cause a second exit.
    // Until that movement ends Slow still counts as listed, but Quick goes immediately.
    for (const char* name : {"Slow", "Slow", "Quick"}) frame.popPage(name);
    EXPECT_EQ(events(), "-Quick");
    EXPECT_TRUE(frame.isPageInList("Slow"));
    stage.run(0.5f);
    EXPECT_EQ(events(), "-Slow");
    EXPECT_FALSE(frame.isPageInList("Slow"));
}

TEST_F(MainFrameTest, APagePoppedWhileItScalesInIsNotEnteredAndComesBackWhole) {
    enter();
    for (const auto& pop :
         std::vector<std::function<void()>>{[&] { frame.popPage("Slow"); }, [&] { frame.popAllPage(); }}) {
        frame.pushPage("Slow");
        // After 0.15 seconds Slow is still scaling in, so its Enter is pending. The pop must
        // cancel it: "-Slow" comes without a "+Slow", even after another half second.
        stage.run(0.15f);
        pop();
        stage.run(0.5f);
        EXPECT_EQ(events(), "-Slow");

        frame.pushPage("Slow");
        stage.run(0.5f);
        // popAllPage skips the scaling out, so the exit is noted without running the stage. The
        // scale must be 1 afterwards, with nothing left over from the interrupted movement.
        frame.popAllPage();
        EXPECT_EQ(events(), "+Slow-Slow");
        EXPECT_FLOAT_EQ(page("Slow").getScale(), 1);
    }
}

TEST_F(MainFrameTest, PagesMayPushAndPopFromExecuteAndExit) {
    enter();
    frame.pushPage("A");
    frame.pushPage("B");
    // A's exit pops all pages while A itself is being popped from its own Execute. A must not be
    // left twice, and the frame's walk over the pushed pages must survive both the removals and
    // the new push of C.
    page("A").onExit = [&] { frame.popAllPage(); };
    page("A").onExecute = [&] {
        frame.popPage("A");
        frame.pushPage("C");
    };
    stage.step();
    EXPECT_EQ(events(), "+A+B-A-B+C");
    // B was popped before its turn in this step, so it never ran. C first runs in the following
    // step, which leaves its count at 1 after two steps.
    EXPECT_EQ(page("B").frames, 0);
    stage.step();
    EXPECT_EQ(page("C").frames, 1);
}

TEST_F(MainFrameTest, AMainPageMayCallForTheBattleFromEnterAndExit) {
    enter();
    page("MainScenePage").onExit = [&] { frame.showFightPage(); };
    page("A").onEnter = [&] { frame.showFightPage(); };
    frame._showPage("A");
    // The exit of the home page already calls for the battle, yet the change goes on to enter A,
    // whose own call then takes A away again. The home page is not left a second time.
    EXPECT_EQ(events(), "-MainScenePage+A-A");
    EXPECT_TRUE(isShown("mNodeFight"));
    EXPECT_FALSE(page("MainScenePage").getLoaded() || page("A").getLoaded());
}

TEST_F(MainFrameTest, AToastThatALogoutInterruptsStillFadesAtTheNextLogin) {
    enter();
    MessageBoxPage::showMsg("a toast");
    stage.run(0.5f);
    // Replacing the scene half a second into the toast cuts off its running fade. The 1.2 seconds
    // inside the next enter must be enough to bring the message's opacity to 0.
    engine::Director::instance().replaceScene(engine::Scene::create());
    stage.step();
    enter();
    EXPECT_EQ(MessageBoxPage::Get()->member("mMsg")->getOpacity(), 0);
}

TEST_F(MainFrameTest, EveryCoverButTheWaitingAnimationHidesThePages) {
    enter();
    postPageMessage<MsgMainFrameCoverShow>("A");
    postPageMessage<MsgMainFrameCoverShow>("A");
    stage.step();
    EXPECT_FALSE(isShown("mNodeBack") || isShown("mNodeMid") || isShown("mMainFrameButtons"));

    frame.showCover("LoadingAniPage");
    // Two requests for the same cover enter it once, and it is left when the waiting animation
    // takes its place.
    EXPECT_EQ(events(), "+A-A");
    EXPECT_TRUE(isShown("mNodeBack") && isShown("mNodeMid") && isShown("mMainFrameButtons"));

    postPageMessage<MsgMainFrameCoverHide>("");
    MessageBoxPage::showMsg("a toast");
    stage.step();
    EXPECT_EQ(frame.member("mNodeFront")->getChildrenCount(), 0u);
    EXPECT_EQ(MessageBoxPage::Get()->getParent(), frame.member("mNodeMsg"));
}

TEST_F(MainFrameTest, TheStripMovesByItsArrowsAndSnapsToAnEnd) {
    enter();
    ScrollView& strip = *frame.member<ScrollView>("mMainbuttons");
    const auto settlesAt = [&](engine::Point end) {
        stage.run(1.5f);
        // The right end has a negative offset. There only the left arrow is shown, and at the left
        // end only the right one.
        const bool right = end.x < 0;
        return strip.getContentOffset().x == end.x && isShown("mBottomL") == right && isShown("mBottomR") != right;
    };
    stage.tap({619, 61});
    EXPECT_TRUE(settlesAt(strip.minContainerOffset()));
    stage.tap({21, 61});
    EXPECT_TRUE(settlesAt(strip.maxContainerOffset()));

    // The snapping point is half of what remains of a sixth of the content after taking off an
    // arrow's width. With a content of 1200 and an arrow of 40 it would be (200 - 40) / 2 = 80, so
    // -82 goes to the right end and -78 to the left.
    const float halfWay = (strip.getContentSize().width / 6 - frame.member("mBottomL")->getContentSize().width) / 2;
    for (const float beyond : {-2.0f, 2.0f}) {
        strip.setContentOffset({-halfWay - beyond, 0});
        // Setting the offset does not snap by itself, so the delegate is told directly that the
        // scrolling has come to rest.
        strip.getDelegate()->scrollViewDidDeaccelerateStop(strip, {});
        EXPECT_TRUE(settlesAt(beyond > 0 ? strip.minContainerOffset() : strip.maxContainerOffset())) << beyond;
    }
}

TEST_F(MainFrameTest, FollowsTheChannel) {
    JavaHost host;
    host.answer("getClientChannel", "Android");
    enter();
    EXPECT_THAT(host.takeCalls(), testing::Contains("notifyEnterGame()"));
    EXPECT_TRUE(isShown("mForum"));
    EXPECT_FALSE(isShown("mPrivateForum"));

    files.addToPackage("Settings.vlay", R"(<layout><scroll-view member="settings"/></layout>)");
    files.addToPackage(
        "Row.vlay",
        R"(<layout styles="vlay/Styles.xml"><bitmap-label style="text" member="mGameCommunity"/></layout>)");
    addPage("SettingsPage", "Settings.vlay");
    frame.pushPage("SettingsPage");
    LayoutContainer* row = LayoutManager::loadLayoutFile("Row.vlay");
    page("SettingsPage").member<ScrollView>("settings")->addChild(row, 0, 1);
    // The label sits in a row inside the page's scroll view, not in the page's own layout, and it
    // has its text without another frame being run.
    gameActivity.call("nativeNotifyTryUserRegistSuccess");
    EXPECT_EQ(row->member<engine::LabelBMFont>("mGameCommunity")->getString(), "@GameCommunity");
}

TEST_F(MainFrameTest, ABlurCoversThePageUntilAllIsPopped) {
    enter();
    frame.pushPage("A");
    page("A").addChild(engine::LayerColor::create({255, 255, 255, 255}, {100, 500}));
    page("MainScenePage").addChild(engine::LayerColor::create({255, 255, 255, 255}, {300, 400}));
    // Each point lies one unit right of a white area's edge: x 301 beside the 300 wide one, and x
    // 101 beside the 100 wide one at a height of 450, above the other's 400. Blurring spreads
    // white into them and raises their red value.
    const engine::Point besideMain{301, 300}, besidePushed{101, 450};
    const int sharpMain = stage.pixel(besideMain).r, sharpPushed = stage.pixel(besidePushed).r;

    // Blurs are switched on twice to show that a single popAllPage still removes them completely.
    for (int times = 0; times < 2; ++times) {
        frame.setBlurEnabled(true);
        frame.setBlurEnabledForMultiPush(true);
    }
    EXPECT_GT(stage.pixel(besideMain).r, sharpMain + 20);
    EXPECT_GT(stage.pixel(besidePushed).r, sharpPushed + 20);
    frame.popAllPage();
    EXPECT_EQ(stage.pixel(besideMain).r, sharpMain);
    EXPECT_EQ(stage.pixel(besidePushed).r, sharpPushed);
}

TEST(MainFrameDeathTest, TheQuitBoxesEndTheProcess) {
    GamePlatformInfo::getInstance()->registerPlatform();
    for (const int tag : {101, 103}) {
        // The statement runs in a child process, so the exit for tag 101 does not stop the loop
        // from reaching 103.
        EXPECT_EXIT(MainFrame::getInstance()->onMessageboxEnter(tag), testing::ExitedWithCode(0), "");
    }
}
