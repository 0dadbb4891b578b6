/*
 * Checks rich text built from tagged markup and from records that cut a string into stretches.
 * Markup becomes a host node with one block, which holds the segments, which hold their labels;
 * the helpers walk down that chain. Positions follow from the font sizes, 20 where none is given.
 * Taps on links queue page messages, which the handler gets when the message manager is updated.
 */
#include <gmock/gmock.h>

#include "core/messages/GameMessages.h"
#include "core/messages/MessageManager.h"
#include "support/Stage.h"
#include "ui/richtext/RichLabelTTF.h"
#include "ui/richtext/TagedRichTTF.h"

using namespace engine;
using testing::ElementsAre;

// The texts are Chinese because such a letter is exactly as wide as its font size. A line is 1.3 times as high.
namespace {

Node* built(const std::string& markup) {
    Node* host = Node::create();
    // The constructor does the work; the temporary ends at once and what it built stays on the
    // host.
    TagedRichTTF(markup, *host);
    return host;
}

Node& blockOf(const Node& host) { return *host.getChildren().at(0); }
Node& segmentOf(const Node& host, size_t index) { return *blockOf(host).getChildren().at(index); }
LabelTTF& labelOf(const Node& host) { return dynamic_cast<LabelTTF&>(*segmentOf(host, 0).getChildren().at(0)); }

struct PageRequests : MessageHandler {
    PageRequests() {
        MessageManager::Get()->regisiterMessageHandler(MSG_MAINFRAME_CHANGEPAGE, this);
        MessageManager::Get()->regisiterMessageHandler(MSG_MAINFRAME_PUSHPAGE, this);
    }

    void onReceiveMassage(const GameMessage* message) override {
        if (const auto* change = dynamic_cast<const MsgMainFrameChangePage*>(message)) {
            heard.push_back((change->needPopAllPage ? "only " : "change ") + change->pageName);
        } else {
            heard.push_back("push " + dynamic_cast<const MsgMainFramePushPage&>(*message).pageName);
        }
    }

    std::vector<std::string> heard;
};

TEST(TagedRichText, TheHeaderPlacesTheBlockAndCountsOnlyInOrder) {
    // Two letters are 40 wide and 26 high, so the middle is at x -20 and, with a spacing of 4, at
    // y 15. The order is horizontal, vertical, spacing: VB ahead of HM is lost.
    const std::tuple<std::string, Point, float> cases[] = {
        {"", {0, 0}, 26},           {"<HM><VM><VS=4>", {-20, 15}, 30}, {"<HR><VB>", {-40, 26}, 26},
        {"<HR><HL>", {0, 0}, 26},   {"<VB><HM>", {-20, 0}, 26},        {"<VS=4><HL>", {0, 0}, 26},
        {"<VB><VS=x>", {0, 0}, 26},
    };
    for (const auto& [header, position, height] : cases) {
        const Node* host = built(header + "<>月光</>");
        EXPECT_EQ(blockOf(*host).getPosition(), position) << header;
        EXPECT_EQ(host->getContentSize(), (Size{40, height})) << header;
    }
}

TEST(TagedRichText, SegmentsStandOnTheBottomsOfTheirLines) {
    // The break before the first segment leaves a line of just the spacing, 5. The next is 30 *
    // 1.3 + 5 = 44 high and ends at -49, the last 10 * 1.3 + 5 = 18 and ends at -67.
    Node* host = built("<VS=5><N='1'>一</><FS='30'>二</><N='yes' FS='10'>三</>dropped");
    EXPECT_EQ(segmentOf(*host, 0).getPosition(), (Point{0, -49}));
    EXPECT_EQ(segmentOf(*host, 1).getPosition(), (Point{20, -49}));
    EXPECT_EQ(segmentOf(*host, 2).getPosition(), (Point{0, -67}));
    EXPECT_EQ(host->getContentSize(), (Size{50, 67}));

    TagedRichTTF("<VS=5>no segment", *host);
    EXPECT_EQ(host->getChildrenCount(), 1u);
    EXPECT_EQ(host->getContentSize(), Size{});
}

TEST(TagedRichText, ReadsKeysAndPutsUpWithSloppyOnes) {
    // The first of two equal keys counts, and missing parts of a colour are 0.
    const LabelTTF& full = labelOf(*built("<F='Arial' F='Other' FS='24' B='true' C='255'>Gold</>"));
    EXPECT_EQ(full.getString(), "Gold");
    EXPECT_EQ(full.getFontName(), "Arial");
    EXPECT_EQ(full.getFontSize(), 24);
    EXPECT_TRUE(full.isBold());
    EXPECT_EQ(full.getColor(), (Color3B{255, 0, 0}));

    EXPECT_EQ(labelOf(*built("<FS=24>a</>")).getFontSize(), 0);
    EXPECT_EQ(labelOf(*built("<F=x y>a</>")).getFontName(), "F=x y");
    EXPECT_EQ(labelOf(*built("<FS='24' text</>")).getString(), "");
    EXPECT_EQ(labelOf(*built("</>")).getColor(), kBlack);
}

TEST(TagedRichText, LinksAreUnderlinedAndAskForPages) {
    Stage stage(200, 100);
    PageRequests requests;
    Node* host = built("<L='1,Home' U='1' C='0 255 0'>一</><L='2,Shop,2'>二</><L='3,X'>三</><L='2'>四</><>五</>");
    stage.add(host)->setPosition({0, 76});
    EXPECT_TRUE(looksLike(stage.pixel({10, 50}), {0, 255, 0}));

    // Letters are 20 wide, so the taps hit the five segments in turn. Link kind 1 replaces the
    // pages, kind 2 pushes one named by what follows the first comma. Kind 3 and a link without a
    // page ask for nothing.
    for (const float x : {2, 38, 50, 70, 90}) stage.tap({x, 60});
    MessageManager::Get()->update();
    EXPECT_THAT(requests.heard, ElementsAre("only Home", "push Shop,2"));
}

TEST(RichLabel, LaysOutRecoloursAndReportsItsStretches) {
    Stage stage(200, 100);
    std::vector<split_info> records(3);
    // Positions count bytes, three to such a letter in UTF-8: the first record takes two letters,
    // the second ends with the string, the third lies beyond it. The width is 2 * 20 + 30 = 70.
    records[0].end = 6;
    records[1].begin = 6;
    records[1].end = 100;
    records[1].fontSize = 30;
    records[1].extraText = "keep";
    records[2].begin = 200;

    RichLabelTTF* row = stage.add(RichLabelTTF::create());
    row->splitString("月光城", records);
    row->splitString("ignored", records);
    EXPECT_EQ(row->getContentWidth(), 70);
    EXPECT_EQ(row->getContentHeight(), 39);

    row->setColor(kWhite);
    row->setColor(1, {255, 0, 0});
    EXPECT_EQ(row->getChildren()[0]->getColor(), kWhite);
    EXPECT_EQ(row->getChildren()[1]->getColor(), (Color3B{255, 0, 0}));

    std::string heard;
    row->setListener([&](int index, const split_info& record) {
        // The row leaves the scene inside its own callback, and the record must still be readable
        // after that.
        row->removeFromParent();
        heard = std::to_string(index) + record.extraText;
    });
    stage.step();
    stage.tap({55, 35});
    EXPECT_EQ(heard, "1keep");
}

}  // namespace
