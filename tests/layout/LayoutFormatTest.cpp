/*
 * Writes small layout files into the package, loads them through LayoutManager and checks the
 * nodes that come out. Together the tests fix the rules of the format: how lengths depend on the
 * parent, how styles fill in what an element leaves out, and how timelines run. They also separate
 * two kinds of trouble: a mistake in the file refuses the whole layout, while a missing picture or
 * font does not.
 */
#include <gmock/gmock.h>

#include "engine/text/LabelTTF.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ScrollView.h"
#include "layout/LYTFileNew.h"
#include "layout/LayoutManager.h"
#include "support/LogCapture.h"
#include "support/PageStage.h"

using namespace engine;
using testing::HasSubstr;

namespace {

struct LayoutFormat : PageStage {
    // Gives a layout even if the file is faulty, so ask getLoaded() before relying on its members.
    Ref<LYTFileNew> load(const std::string& xml) {
        files.addToPackage("Test.vlay", xml);
        return stage.add(LayoutManager::loadLYTFileNew("Test.vlay"));
    }
};

TEST_F(LayoutFormat, NodesArePlacedAndSizedByTheirParents) {
    const auto layout = load(R"(<layout>
        <layer member="box" color="#00FF00" at="50% 100%-60" anchor="0.5 1" size="50%+20 100">
          <layer color="#0000FF" at="100%-10 0" size="10 50%"/>
        </layer>
        <scroll-view member="list" size="100 200" content-size="100% 300%"><node member="row"/></scroll-view>
      </layout>)");
    EXPECT_EQ(layout->getContentSize(), (Size{640, 960}));
    // The width is 640 / 2 + 20 = 340. The anchor, the middle of the top edge, is at 320 and 960 -
    // 60 = 900, so the corner is at 320 - 170 = 150 and 900 - 100 = 800.
    EXPECT_EQ(layout->member("box")->boundingBox(), (Rect{{150, 800}, {340, 100}}));
    // The blue layer starts 10 before the box's right edge, at 150 + 330 = 480, and is half its
    // height, 800 to 850. So 840 is blue and 860 is still green.
    EXPECT_TRUE(looksLike(stage.pixel({485, 840}), kBlue));
    EXPECT_TRUE(looksLike(stage.pixel({485, 860}), kGreen));
    // The content is three times 200 high. An offset of 200 - 600 = -400 shows its top first.
    EXPECT_EQ(layout->member<ScrollView>("list")->getContentOffset(), (Point{0, -400}));
    EXPECT_EQ(layout->member("row")->getContentSize(), (Size{100, 600}));
}

TEST_F(LayoutFormat, AButtonTakesWhatItLeavesOutFromItsStyles) {
    // "small" builds on "plain" and overrides its size, and the button's own text beats the
    // style's. A style may hold an attribute its element does not know, which would be an error on
    // the element itself.
    files.addToPackage("Look.xml", R"(<styles>
        <style name="plain" image="UI/button_gold.png" size="200 70" font-size="30" align="unknown to buttons"/>
        <style name="small" style="plain" size="120 60" text="Style's"/>
      </styles>)");
    const auto layout = load(R"(<layout styles="Look.xml">
        <button member="ok" style="small" text="Two\nlines" text-member="caption"/>
      </layout>)");
    EXPECT_EQ(layout->member<MenuItemImage>("ok")->getNormalImage()->getContentSize(), (Size{120, 60}));
    const auto* caption = layout->member<LabelTTF>("caption");
    // The raw string holds a backslash and an n; the reader turns them into a line feed.
    EXPECT_EQ(caption->getString(), "Two\nlines");
    EXPECT_EQ(caption->getFontSize(), 30);
    EXPECT_EQ(caption->getPosition(), (Point{60, 30}));
}

TEST_F(LayoutFormat, AMistakeGivesOneLineWithItsPlaceAndNoLayout) {
    files.addToPackage("Look.xml", R"(<styles><style name="loop" style="loop"/></styles>)");
    // Pairs of a faulty element and a part of the expected message. The first has an empty part,
    // which matches anything, so only the place of broken XML is checked.
    const std::pair<std::string, std::string> cases[] = {
        {"<node a/>", ""},
        {"<picture/>", "unknown element <picture>"},
        {"<node colour='#FFFFFF'/>", "<node> takes no colour"},
        {"<node selector='onTap'/>", "<node> takes no selector"},
        {"<node at='1 2 3'/>", "bad at"},
        {"<node at='50%10 0'/>", "bad at"},
        {"<node scale='50%'/>", "bad scale"},
        {"<node rotation='nan'/>", "bad rotation"},
        {"<node color='red'/>", "bad color"},
        {"<node opacity='256'/>", "bad opacity"},
        {"<node style='bold'/>", "unknown style"},
        {"<node style='loop'/>", "starts from itself"},
        {"<bitmap-label/>", "needs font"},
        {"<timeline name='a' next='b'/>", "bad next"},
        {"<timeline name='a'><track node='nobody'/></timeline>", "bad node"},
        {"<timeline name='a'><track node='n'><key time='2'/><key time='1'/></track></timeline>", "forward in time"},
    };
    for (const auto& [element, problem] : cases) {
        const LogCapture log;
        const auto layout = load("<layout styles='Look.xml'><node member='n'/>\n" + element + "</layout>");
        // Even "n", which comes before the mistake, must not be there.
        EXPECT_FALSE(layout->getLoaded() || layout->member("n")) << element;
        const std::string text = log.text();
        EXPECT_THAT(text, testing::AllOf(HasSubstr("Test.vlay:2: "), HasSubstr(problem)));
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    }
}

TEST_F(LayoutFormat, AMissingPictureOrFontLeavesTheRestInPlace) {
    files.addToPackage("bad.png", "no picture");
    const auto layout = load(R"(<layout>
        <nine-slice image="bad.png" size="100 100" at="200 200"><node member="inside" at="50%"/></nine-slice>
        <sprite image="bad.png" size="10"/><button image="bad.png" size="10"/><bitmap-label font="gone.fnt"/>
      </layout>)");
    // The size comes from the attribute, not the picture: the slice is centred on 200, its corner
    // is at 150, and half of 100 is added. A single "50%" counts for both axes.
    EXPECT_EQ(layout->member("inside")->convertToWorldSpace({}), (Point{200, 200}));
}

TEST_F(LayoutFormat, TimelinesGlideSwitchChainAndReturnToRest) {
    const auto layout = load(R"(<layout autoplay="Out">
        <node member="n" at="10 10"/>
        <timeline name="Out" next="Fade">
          <track node="n"><key time="0" at="0 0" visible="true"/><key time="1" at="100% 0" visible="false"/></track>
        </timeline>
        <timeline name="Fade" length="2"><track node="n"><key time="1" opacity="55"/></track></timeline>
      </layout>)");
    const Node* node = layout->member("n");
    EXPECT_EQ(node->getPosition(), (Point{0, 0}));
    stage.step(0.75f);
    // Three quarters of 640. Visibility does not glide: it keeps the first key's value until the
    // second is reached.
    EXPECT_EQ(node->getPosition(), (Point{480, 0}));
    EXPECT_TRUE(node->isVisible());

    stage.step(0.25f);
    // Out ends and Fade starts within this step. What Out moved or hid returns to the layout's own
    // values, here 10 10.
    EXPECT_EQ(node->getPosition(), (Point{10, 10}));
    // Fade's only key is at 1, yet its value holds from the start.
    EXPECT_EQ(node->getOpacity(), 55);
    // The length attribute counts, not the last key at 1.
    EXPECT_EQ(layout->getAnimationLength("Fade"), 2);
}

}  // namespace
