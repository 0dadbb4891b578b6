/*
 * Loads layouts that contain other layouts, either nested or as the face of a button, and records
 * the clicks and timeline ends that reach the listeners. The fixture listens to the outermost
 * layout with tag 1, and a test may listen further in with other tags. As a record holds the tag
 * or the file name, the lists show which level reported and in what order.
 */
#include <gmock/gmock.h>

#include "layout/LayoutManager.h"
#include "layout/MenuItemLYTFile.h"
#include "support/LogCapture.h"
#include "support/PageStage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct NestedLayouts : PageStage, LYTFileListener {
    Ref<LYTFileNew> load(const std::string& elements) {
        files.addToPackage("Outer.vlay", "<layout>" + elements + "</layout>");
        LYTFileNew* outer = stage.add(LayoutManager::loadLYTFileNew("Outer.vlay"));
        outer->setListener(this, 1);
        return outer;
    }

    /// A button whose face shows its state as an opacity.
    Ref<LYTFileNew> loadButton(const std::vector<std::pair<std::string, int>>& states) {
        // Each state is a timeline that sets its own opacity for half a second, so a single number
        // tells which one is playing or was played last.
        std::string face = "<layout size='100 100'><node member='state'/>";
        for (const auto& [name, opacity] : states) {
            face += "<timeline name='" + name + "' length='0.5'><track node='state'><key opacity='" +
                    std::to_string(opacity) + "'/></track></timeline>";
        }
        files.addToPackage("Face.vlay", face + "</layout>");
        // The name has no extension; the loader finds Face.vlay.
        return load("<layout-button member='button' lytFile='Face' selector='onGo' at='100 100'/>");
    }

    static int stateOf(const LYTFileNew& outer) {
        return outer.member<MenuItemLYTFile>("button")->getFace()->member("state")->getOpacity();
    }

    void onMenuItemAction(const std::string& selector, MenuItem&, int tag) override {
        clicks.push_back(selector + " " + std::to_string(tag));
    }
    void onAnimationDone(const std::string& timeline, LYTFileNew& node) override {
        ends.push_back(timeline + " " + node.getLYTFileName());
    }

    std::vector<std::string> clicks;
    std::vector<std::string> ends;
};

TEST_F(NestedLayouts, ClicksAndTimelineEndsBubbleOutward) {
    files.addToPackage("Inner.vlay", R"(<layout autoplay="In">
        <button member="button" selector="onGo" size="50" at="100"/><timeline name="In" length="0.1"/></layout>)");
    // The extension given here does not matter: "Inner.source" loads Inner.vlay.
    files.addToPackage("Middle.vlay", R"(<layout><nested member="inner" lytFile="Inner.source"/></layout>)");
    const auto outer = load(R"(<nested member="middle" lytFile="Middle"/>)");
    auto* middle = outer->member<LYTFileNew>("middle");
    auto* inner = middle->member<LYTFileNew>("inner");
    middle->setListener(this, 2);
    inner->setListener(this, 3);
    // Names belong to their own file, so a nested button has to be reached through its layout.
    EXPECT_EQ(outer->member("button"), nullptr);

    tap(inner->member("button"));
    stage.run(0.2f);
    // The innermost listener hears first, then each layout around it.
    EXPECT_THAT(clicks, ElementsAre("onGo 3", "onGo 2", "onGo 1"));
    // Each level passes the end on under its own file name.
    EXPECT_THAT(ends, ElementsAre("In Inner.vlay", "In Middle.vlay", "In Outer.vlay"));
    EXPECT_THAT(takeMessages(), IsEmpty());
}

TEST_F(NestedLayouts, AnEndIsReportedAFrameLaterUnlessTheNodeIsCleanedUp) {
    const auto outer = load("<timeline name='Now'/>");
    outer->runAnimation("Now");
    stage.step();
    EXPECT_EQ(outer->getCompletedAnimationName(), "Now");
    // The timeline has no length and is over after one step, but its listener hears of it in the
    // next.
    EXPECT_THAT(ends, IsEmpty());

    outer->runAnimation("Now");
    stage.step();
    // The second end is still waiting and is dropped by the removal. Only the first, reported
    // during the step above, is in the list.
    outer->removeFromParent();
    stage.run(0.1f);
    EXPECT_THAT(ends, ElementsAre("Now Outer.vlay"));
}

TEST_F(NestedLayouts, ALayoutThatNestsItselfFailsWithOneLine) {
    // Outer and Middle contain each other. Middle names Outer twice, but the error may be logged
    // only once.
    files.addToPackage("Middle.vlay", R"(<layout><nested lytFile="Outer"/><nested lytFile="Outer"/></layout>)");
    const LogCapture log;
    EXPECT_FALSE(load(R"(<nested lytFile="Middle"/>)")->getLoaded());
    EXPECT_THAT(log.text(), testing::MatchesRegex("[^\n]*Outer.vlay:1: the layout nests itself\n"));
}

TEST_F(NestedLayouts, ALayoutButtonPlaysItsStatesAndClicksOnceAtTheEndOfTheRelease) {
    const auto outer = loadButton({{"Normal", 1}, {"TouchBegin", 2}, {"TouchEnd", 3}, {"DragEnd", 4}, {"Disable", 5}});
    stage.touch(TouchPhase::Began, {100, 100});
    EXPECT_EQ(stateOf(*outer), 2);
    stage.touch(TouchPhase::Ended, {100, 100});
    // A second tap while the release is playing must neither restart it nor add a click.
    stage.tap({100, 100});
    EXPECT_EQ(stateOf(*outer), 3);
    EXPECT_THAT(clicks, IsEmpty());
    // Longer than the half second of TouchEnd, at whose end the click is sent and Normal returns.
    stage.run(0.6f);
    EXPECT_EQ(stateOf(*outer), 1);

    stage.drag({100, 100}, {400, 400});
    // Letting go away from the button plays DragEnd. The list at the end of the test shows that it
    // sent no click.
    EXPECT_EQ(stateOf(*outer), 4);
    stage.run(0.6f);
    EXPECT_EQ(stateOf(*outer), 1);

    outer->member<MenuItem>("button")->setEnabled(false);
    EXPECT_EQ(stateOf(*outer), 5);
    EXPECT_THAT(clicks, ElementsAre("onGo 1"));
}

TEST_F(NestedLayouts, ALayoutButtonWithoutAReleaseClicksAtOnce) {
    const auto outer = loadButton({{"Normal", 1}, {"TouchBegin", 2}});
    stage.tap({100, 100});
    // There is no TouchEnd to wait for, so the click comes without any time passing.
    EXPECT_THAT(clicks, ElementsAre("onGo 1"));
    EXPECT_EQ(stateOf(*outer), 1);
}

TEST_F(NestedLayouts, AFaultyFaceIsReported) {
    const LogCapture log;
    // A face without timelines lacks even the normal state, which the log names in lower case.
    loadButton({});
    load("<layout-button lytFile='Missing'/>");
    EXPECT_THAT(log.text(), HasSubstr("does NOT have a timeline \"normal\"! file:   Face.vlay"));
    EXPECT_THAT(log.text(), HasSubstr("Failed to load vlay file!"));
}

}  // namespace
