/*
 * Loads a page from a small layout and follows what reaches the message bus, the script, the page
 * itself and its listener. The fixture writes page and listener events into one list, so their
 * order is checked along with their content. Other tests cover reloading, rich text, tall screens,
 * and how the manager's registry and pool decide which layouts stay alive. The page starts its
 * "Blink" timeline on loading, so a test that runs for more than a second also hears it end.
 */
#include "layout/LayoutContainer.h"

#include <gmock/gmock.h>

#include "core/Language.h"
#include "engine/lua/Module.h"
#include "engine/scene/View.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ScrollView.h"
#include "layout/LayoutManager.h"
#include "layout/NativePage.h"
#include "layout/ScriptContentBase.h"
#include "support/LogCapture.h"
#include "support/LuaSession.h"
#include "support/PageStage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr char kLayout[] = R"(<layout autoplay="Blink">
    <node member="mTopNode" at="0 900.7"/>
    <scroll-view member="mList" size="200 200" content-size="200 900">
      <button member="mButton" selector="onGo" tag="7" size="100 100" at="50% 100%-100"/>
    </scroll-view>
    <label member="mLabel" text="@Greeting" at="400 400"/>
    <timeline name="Blink" length="1"><track node="mLabel"><key time="0" scale="0.5"/><key time="1" scale="1"/></track></timeline>
  </layout>)";

struct TestPage : NativePage {
    TestPage() : NativePage("Test.v2.vlay") {}
    void Enter(MainFrame*) override {}
    void onMenuItemAction(const std::string& selector, MenuItem&) override { hear("page " + selector); }
    void onAnimationDone(const std::string& timeline) override { hear("page " + timeline); }

    std::function<void(const std::string&)> hear = [](const std::string&) {};
};

struct Containers : PageStage, LayoutContainer::LayoutContainerListener {
    // The page and the list are members, built before this body runs. The file must be in the
    // package before load() asks for it.
    Containers() {
        files.addToPackage("Test.v2.vlay", kLayout);
        page->hear = [this](const std::string& event) { heard.push_back(event); };
        // The 3 comes back with each click the listener hears. It is separate from the button's
        // own tag, 7, which goes to the bus.
        page->setListener(this, 3);
        page->load();
    }

    void onMenuItemAction(const std::string& selector, MenuItem&, int tag) override {
        heard.push_back("listener " + selector + " " + std::to_string(tag));
    }
    void onAnimationDone(const std::string& timeline) override { heard.push_back("listener " + timeline); }

    TestPage* page = stage.add(create<TestPage>());
    std::vector<std::string> heard;
};

TEST_F(Containers, AClickGoesToTheBusTheScriptThePageAndTheListener) {
    const LuaSession lua;
    lua::Module(lua.state()).type<LayoutContainer, Node>("LayoutContainer");
    // The function's name is the layout's file name without its extension, an underscore and the
    // selector. An answer of 1 ends the click there; 0 lets it go on to the page and the listener.
    lua.run("answer, calls = 1, 0; _G['Test.v2_onGo'] = function() calls = calls + 1 return answer end");
    tap(page->member("mButton"));
    EXPECT_THAT(takeMessages(), ElementsAre("pressed Test.v2.vlay onGo 7"));
    EXPECT_THAT(heard, IsEmpty());

    lua.run("answer = 0");
    tap(page->member("mButton"));
    EXPECT_EQ(lua.run("calls"), "2");
    EXPECT_THAT(heard, ElementsAre("page onGo", "listener onGo 3"));
}

TEST_F(Containers, AClosedGateDropsTheClickWhole) {
    LayoutContainer::setClickGate([] { return false; });
    tap(page->member("mButton"));
    // The gate is static and would otherwise go on dropping clicks in later tests.
    LayoutContainer::setClickGate(nullptr);
    EXPECT_THAT(takeMessages(), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Containers, LivesToTheEndOfACallbackThatRemovesIt) {
    for (const bool byClick : {true, false}) {
        // A weak pointer, so that the test does not keep the page alive and can see it go.
        const Weak<TestPage> doomed = stage.add(create<TestPage>());
        doomed->load();
        doomed->setListener(this);
        // The page removes itself in its own callback, which comes before the listener's. The
        // listener must still be called, so the page has to outlive the removal until both are
        // done.
        doomed->hear = [&](const std::string&) { doomed->removeFromParent(); };
        // Silences the fixture's page, whose own button and timeline would otherwise mix into the
        // events.
        page->unload();
        stage.step();
        // Blink lasts 1 second, so 1.1 seconds are enough for its end to remove the page.
        byClick ? tap(doomed->member("mButton")) : stage.run(1.1f);
        EXPECT_FALSE(doomed);
    }
    EXPECT_THAT(heard, ElementsAre("listener onGo 0", "listener Blink"));
}

TEST_F(Containers, AMissingTimelineIsReportedAndEndsAtOnce) {
    const LogCapture log;
    page->runAnimation("Spin");
    EXPECT_THAT(log.text(), HasSubstr("error!: Faild to run animation:Spin"));
    stage.run(1.1f);
    // The missing timeline still reports an end, so code waiting for it goes on. It comes before
    // Blink's, which is still running.
    EXPECT_THAT(heard, ElementsAre("page Spin", "listener Spin", "page Blink", "listener Blink"));
}

TEST_F(Containers, LoadsOnceUnlessForcedAndUnloadsWhole) {
    files.addToPackage("Other.vlay", R"(<layout size="10 20"><node member="mOther"/></layout>)");
    page->loadVlayFile("Other.vlay");
    // The page is already loaded, so the call without force changed nothing.
    EXPECT_EQ(page->getVariable("mOther"), nullptr);
    // Variable names are found whatever their case; the dump below lists them in lower case.
    EXPECT_NE(page->getVariable("MTOPNODE"), nullptr);
    EXPECT_THAT(page->dumpInfo(), testing::ContainsRegex("variables name info :\nmbutton  .*MenuItemImage.*\n"
                                                         "LYTContainer menuitems name info :\nonGo\n$"));

    page->setAllChildColor(1, 2, 3);
    EXPECT_EQ(page->getVariable("mButton")->getColor(), (Color3B{1, 2, 3}));

    page->loadVlayFile("Other.vlay", true);
    // A forced load replaces the old content; two children would mean that it was added to it.
    EXPECT_EQ(page->getChildrenCount(), 1U);
    EXPECT_EQ(page->getContentSize(), (Size{10, 20}));

    page->unload();
    EXPECT_FALSE(page->getLoaded() || page->getVariable("mOther"));
    page->loadVlayFile("Missing.vlay");
    EXPECT_FALSE(page->getLoaded());
    EXPECT_THAT(takeMessages(), ElementsAre("toast"));
}

TEST_F(Containers, TranslatesAndThenBuildsRichTextWhoseLinksWork) {
    // Must be set before the load, which is when the key is replaced. The load is forced because
    // the fixture has already loaded this file.
    Language::Get()->setString("@Greeting", "<FS='30' L='2,ShopPage'>Shop</>");
    page->loadVlayFile("Test.v2.vlay", true);
    const auto* label = page->member<LabelTTF>("mLabel");
    // The label's own text is emptied, as the rich text hangs below it as children.
    EXPECT_EQ(label->getString(), "");
    tap(label->getChildren().at(0)->getChildren().at(0).get());
    EXPECT_THAT(takeMessages(), ElementsAre("push ShopPage"));
}

TEST_F(Containers, GoingToTheBackEndsTheTouchesInProgress) {
    const auto* button = page->member<MenuItem>("mButton");
    // The button is at 800 in content 900 high. The list starts at its top, shifted by 200 - 900 =
    // -700, which puts the button at 100 on the screen.
    stage.touch(TouchPhase::Began, {100, 100});
    ASSERT_TRUE(button->isSelected());

    page->onBringToBackend();
    EXPECT_FALSE(button->isSelected() || page->member<ScrollView>("mList")->isDragging());
    // The finger lifts over the button, but its touch has already ended, so no click may follow.
    stage.touch(TouchPhase::Ended, {100, 100});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Containers, AdjustsToATallScreen) {
    View::instance().setDesignResolutionSize({640, 1137});
    page->autoAdjustResolution();
    page->autoAdjustResizeScrollview(page->member<ScrollView>("mList"));
    // The screen is 1137 - 960 = 177 higher. Half of it, cut to 88, is added to the node's 900.7,
    // cut to 900: 988. The list grows by twice 88, from 200 to 376.
    EXPECT_EQ(page->member("mTopNode")->getPositionY(), 988);
    EXPECT_EQ(page->member<ScrollView>("mList")->getViewSize().height, 376);
}

TEST_F(Containers, TheRegistryKeepsTheFirstPageOfAName) {
    const LogCapture log;
    LayoutManager& manager = *LayoutManager::Get();
    const Weak<TestPage> first = create<TestPage>();
    manager.registerPage("Test", first.get());
    manager.registerPage("Test", page);
    // After this step only the registry still holds the first page, so its survival shows that the
    // registry owns it.
    stage.step();
    ASSERT_TRUE(first);
    EXPECT_EQ(manager.getPage("Test"), first.get());
    EXPECT_THAT(log.text(), HasSubstr("ERROR! Page name redefined!!"));

    manager.unRegisterPage("Test");
    // Taking the name out releases the page, too.
    EXPECT_FALSE(first || manager.getPage("Test"));
}

TEST_F(Containers, ThePoolHandsOutWhatNobodyElseHoldsAndPurgesIt) {
    LayoutManager& manager = *LayoutManager::Get();
    const Weak<LayoutContainer> first = stage.add(manager.createAndLoad("Test.v2.vlay"));
    const Weak<LayoutContainer> second = manager.createAndLoad("Test.v2.vlay");
    const Weak<LayoutContainer> scriptItem = manager.createAndLoad2("Test.v2.vlay");
    first->setListener(this, 9);
    // Lets Blink run out, so that the label's scale below can tell a fresh start from leftovers.
    stage.run(1.1f);
    // The first layout is on the stage and not free, so the idle second one is handed out.
    EXPECT_EQ(manager.createAndLoad("Test.v2.vlay"), second.get());

    first->removeFromParent();
    EXPECT_EQ(stage.add(manager.createAndLoad("Test.v2.vlay")), first.get());
    // The reused layout plays Blink again from its first key, 0.5.
    EXPECT_EQ(first->member("mLabel")->getScale(), 0.5f);
    heard.clear();
    tap(first->member("mButton"));
    // The listener set with tag 9 was dropped when the layout was handed out again.
    EXPECT_THAT(heard, IsEmpty());

    manager.purgeCachedData();
    // The purge frees the idle second layout. The first is held by the stage, and the one from
    // createAndLoad2 stays although it is not on the stage.
    EXPECT_TRUE(first && !second && scriptItem);
}

}  // namespace
