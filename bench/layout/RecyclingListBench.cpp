/*
 * Measures whether the cost of scrolling a recycled list depends on its length. Two lists, of
 * 10,000 and 100 entries, scroll over 60 rows in their middles and back, one row a frame. They
 * have equal numbers of row nodes and differ in their entries, so the ratio of their times shows
 * what the extra entries cost.
 */
#include <GLES2/gl2.h>

#include <string>

#include "engine/scene/View.h"
#include "engine/text/LabelBMFont.h"
#include "layout/ReViScrollViewFacade.h"
#include "layout/ScriptContentBase.h"
#include "support/Figures.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

using namespace engine;

namespace {

constexpr int kRowsPerScreen = 8;
// Eight rows of 120 fill the view's height of 960.
constexpr float kRowHeight = 120;
/// The stretch that is scrolled over, in the middle of either list.
constexpr int kRowsScrolled = 60;

struct Row : ScriptContentBase {
    void refreshItemView(ReViSvItemData* entry) override {
        // Adding 10000 gives five digits for each index up to 9999, so both lists lay out texts of
        // equal length.
        setMemberText<LabelBMFont>("mName", "Entry " + std::to_string(10000 + entry->m_iIdx));
    }
};

class List {
public:
    List(Stage& stage, int entries) : mStage(stage), mView(ScrollView::create({640, 960})), mList(mView.get()) {
        mView->setDirection(ScrollView::Direction::Vertical);
        mView->setContentSize({640, static_cast<float>(entries) * kRowHeight});
        mList.init(kRowsPerScreen, entries);
        for (int i = 0; i < entries; ++i) addEntry(i);

        // For 10,000 entries this is 4970 and for 100 it is 20, so the 60 rows scrolled reach 5030
        // and 80, and neither list comes near its end.
        const int start = (entries - kRowsScrolled) / 2;
        mView->setContentOffset({0, -static_cast<float>(start) * kRowHeight});
        mList.setDynamicItemsStartPosition(start);
    }

    /// There and back, a row a frame.
    void scroll() {
        mStage.add(mView.get());
        // The second pass undoes the first, so each call starts at the offset where the last one
        // began.
        for (const float step : {-kRowHeight, kRowHeight}) {
            for (int frame = 0; frame < kRowsScrolled; ++frame) {
                mView->setContentOffset(mView->getContentOffset() + Point{0, step});
                mStage.step();
                glFinish();
            }
        }
        // Otherwise the other list's frames would draw this one too. The Ref in mView keeps the
        // view alive meanwhile.
        mView->removeFromParent();
    }

private:
    void addEntry(int index) {
        ReViSvItemData* entry = create<ReViSvItemData>();
        entry->m_iIdx = index;
        entry->m_ptPosition = {0, static_cast<float>(index) * kRowHeight};
        // The first 24 entries bring a row and the rest pass null, so those can only be shown by
        // rows that are reused.
        Row* row = index < 3 * kRowsPerScreen ? create<Row>() : nullptr;
        if (row) row->loadVlayFile("Row.vlay");
        mList.addItem(entry, row);
    }

    Stage& mStage;
    // Must stay declared before mList, which is constructed from it.
    Ref<ScrollView> mView;
    ReViScrollViewFacade mList;
};

}  // namespace

FIGURES(RecyclingList) {
    const Sandbox files;
    files.copyDemoPackage();
    files.addToPackage("Row.vlay", R"(<layout size="640 120">
        <sprite image="icons/coin.png" at="60 50%"/>
        <bitmap-label member="mName" font="fonts/text.fnt" at="50% 50%"/>
      </layout>)");
    // A small frame, so that filling pixels does not drown what the list costs.
    Stage stage(64, 96);
    View::instance().setDesignResolutionSize({640, 960});

    List longList(stage, 10000);
    List shortList(stage, 100);
    const auto seconds = bestSeconds({[&] { longList.scroll(); }, [&] { shortList.scroll(); }}, 15);
    reportAtMost("scrolling 10,000 entries / 100 entries", seconds[0] / seconds[1], 1.2);
}
