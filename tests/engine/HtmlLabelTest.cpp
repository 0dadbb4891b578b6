/*
 * Checks first how markup is flattened to plain letters, then how labels built from markup are
 * laid out and touched. A label turns its text runs and pictures into child nodes, and the tests
 * compare the boxes of those children with y pointing up. Replacing the string lays the label out
 * again.
 */
#include "engine/text/HtmlLabel.h"

#include <gmock/gmock.h>

#include "engine/base/Utf8.h"
#include "engine/text/HtmlText.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

using namespace engine;

namespace {

// Children follow the order of the markup, and a run that wraps or changes style becomes a further
// piece; at() throws if the piece is missing.
Rect boxOf(const HtmlLabel& label, size_t piece) { return label.getChildren().at(piece)->boundingBox(); }

TEST(HtmlText, FlattensAsABrowserWould) {
    // Text behind 200 open elements is dropped while the text before them stays. The million
    // elements below check that nesting cannot exhaust the stack.
    std::string tooDeep = "a";
    for (int i = 0; i < 200; ++i) tooDeep += "<span>";
    std::string endless = "a";
    for (int i = 0; i < 1000000; ++i) endless += "<span>";

    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"  one \n <b> two </b> <i>three</i> ", "one two three"},
        {"a <br> b<br><br>c", "a\nb\n\nc"},
        {"a<p>b</p> <div><p>c</div>", "a\nb\nc"},
        {"&lt;月&amp;光&gt;", "<月&光>"},
        {"<title>t</title><!-- c -->a<script>s</script><font <", "a"},
        {"a<SVG><g>b</svg>c", "abc"},
        {tooDeep + "b", "a"},
        {endless, "a"},
    };
    for (const auto& [html, letters] : cases) {
        EXPECT_EQ(encodeUtf8(HtmlText::parse(html, {}).letters), letters) << html.substr(0, 60);
    }
}

TEST(HtmlLabel, SetsStylesAndPicturesOnOneBaselineAndGrowsWithItsText) {
    Sandbox sandbox;
    solidImage(20, 10, {0, 255, 0, 255}).save(sandbox.package("gem.png"), ImageFormat::Png);
    Stage stage(200, 200);
    HtmlLabel* label = stage.add(HtmlLabel::create(
        "<font size=20>一<font size=40 color='#FF8000'>二</font><img src=gem.png width=40>三<p align=right>四",
        {100, 50}, "default"));

    // The lines are 52, 26 and 26 high, 104 together, so the label outgrows the 50 it was given.
    EXPECT_EQ(label->getContentSize(), (Size{100, 104}));
    EXPECT_EQ(boxOf(*label, 0), (Rect{{0, 58}, {20, 26}}));
    EXPECT_EQ(boxOf(*label, 1), (Rect{{20, 52}, {40, 52}}));
    EXPECT_EQ(label->getChildren()[1]->getColor(), (Color3B{255, 128, 0}));
    // With just a width of 40 given, the 20 by 10 picture keeps its proportions and becomes 20
    // high. Widths 20 + 40 + 40 fill the line, so the next letter wraps.
    EXPECT_EQ(boxOf(*label, 2), (Rect{{60, 58}, {40, 20}}));
    EXPECT_TRUE(looksLike(stage.pixel({80, 68}), {0, 255, 0}));
    EXPECT_EQ(boxOf(*label, 3).origin, (Point{0, 26}));
    EXPECT_EQ(boxOf(*label, 4).origin, (Point{80, 0}));

    label->setString("<font size=20>一<img src=missing.png>");
    // The missing picture takes no room. One line of 26 is less than 50, so the requested height
    // stands and the text hangs from the top.
    EXPECT_EQ(label->getContentSize(), (Size{100, 50}));
    EXPECT_EQ(boxOf(*label, 0).maxY(), 50);
}

TEST(HtmlLabel, ElementsWithAnIdReportClicksAndDrags) {
    Stage stage(200, 200);
    HtmlLabel* label =
        stage.add(HtmlLabel::create("<font size=20>一<a id=7><b>二</b></a><span id=8>三</span>", {100, 0}, ""));
    std::vector<int> clicks;
    label->setHandlers(
        [&](HtmlLabel& source, Node&, int id) {
            clicks.push_back(id);
            // The handler destroys the touched piece and detaches its label, so both have to
            // outlive the running callback.
            source.setString("");
            source.removeFromParent();
        },
        [](HtmlLabel& source, Node&, int id, Point, Point delta) {
            if (id == 8) source.setPosition(source.getPosition() + delta);
        });

    // The letters are 20 wide each. The tap hits the one without an id, the first drag leaves
    // element 7 and so is no click, and the second moves the label by {40, 100}.
    stage.tap({10, 10});
    stage.drag({30, 10}, {30, 60});
    stage.drag({50, 10}, {90, 110});
    EXPECT_THAT(clicks, testing::IsEmpty());
    EXPECT_LT((label->getPosition() - Point{40, 100}).length(), 0.01f);

    // After the move, element 7 covers x 60 to 80 from y 100 upwards.
    stage.tap({70, 110});
    EXPECT_THAT(clicks, testing::ElementsAre(7));
}

}  // namespace
