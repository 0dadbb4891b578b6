/*
 * Checks a list that has more entries than views and hands views on to other entries as the
 * content moves. The fixture fills the list, logs the index of every refreshed row in `refreshed`,
 * and reads back through `window()` which entries have a view. After `fill`, setting the start
 * position brings up the first window, and moves of the content can then shift it. Rows refresh
 * from inside the list's own calls, so `afterRefresh` lets a test act in the middle of such a
 * move.
 */
#include <gmock/gmock.h>

#include "layout/ReViScrollViewFacade.h"
#include "layout/ScriptContentBase.h"
#include "support/PageStage.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Direction = ScrollView::Direction;
using Window = std::pair<int, int>;

namespace {

struct Row : ScriptContentBase {
    void refreshItemView(ReViSvItemData* entry) override {
        ScriptContentBase::refreshItemView(entry);
        // The callback goes last because it may destroy the list while this call is still running.
        onRefresh(entry->m_iIdx);
    }

    std::function<void(int)> onRefresh;
};

/// Rows of 100 by 100, four to a screen.
struct RecyclingList : PageStage {
    void fill(int entryCount, int viewCount = 12, Direction direction = Direction::Horizontal) {
        const Point step = direction == Direction::Horizontal ? Point{100, 0} : Point{0, 100};
        view->setDirection(direction);
        // The content is never smaller than the 400 by 400 view: 20 horizontal entries give 2000
        // by 400.
        view->setContentSize({std::max(step.x * entryCount, 400.0f), std::max(step.y * entryCount, 400.0f)});
        for (int i = 0; i < entryCount; ++i) {
            entries.push_back(makeRef<ReViSvItemData>());
            entries.back()->m_iIdx = i;
            entries.back()->m_ptPosition = step * i;
            // Entries from `viewCount` on are added without a view and can only get one that
            // another entry gives up.
            list->addItem(entries.back().get(), i < viewCount ? makeRow() : nullptr);
        }
    }

    Row* makeRow() {
        Row* row = create<Row>();
        row->setContentSize({100, 100});
        row->onRefresh = [this](int index) {
            // The index is recorded before the callback runs, so the record holds even if the
            // callback destroys the list.
            refreshed.push_back(index);
            afterRefresh();
        };
        return row;
    }

    /// The first and last entry that have a view, each of which must be in its place.
    Window window() const {
        std::vector<int> shown;
        for (const auto& entry : entries) {
            // An entry without a view yields null here, which the cast passes on, so it is
            // skipped.
            const auto* row = dynamic_cast<Row*>(list->findItemNodeByItemData(entry.get()));
            if (!row) continue;
            EXPECT_EQ(row->getItemDate(), entry.get());
            EXPECT_EQ(row->getPosition(), entry->m_ptPosition);
            shown.push_back(entry->m_iIdx);
        }
        return shown.empty() ? Window(-1, -1) : Window(shown.front(), shown.back());
    }

    Ref<ScrollView> view = stage.add(ScrollView::create({400, 400}));
    // The list works on a raw pointer to the view. Members are destroyed in reverse order, so it
    // has to be declared after `view`.
    std::unique_ptr<ReViScrollViewFacade> list = std::make_unique<ReViScrollViewFacade>(view.get());
    std::vector<Ref<ReViSvItemData>> entries;
    std::vector<int> refreshed;
    std::function<void()> afterRefresh = [] {};
};

TEST_F(RecyclingList, TheWindowLiesAroundTheStart) {
    fill(20);
    // With 12 views the window begins four entries before the start position, 10 - 4 = 6 up to 17,
    // and is held between 0 and 20 - 12 = 8. Position 20, one past the last entry, gives the same
    // window as 19. The final case goes back from the end to the front.
    const std::pair<int, Window> cases[] = {{0, {0, 11}}, {10, {6, 17}}, {19, {8, 19}}, {20, {8, 19}}, {3, {0, 11}}};
    for (const auto& [start, expected] : cases) {
        list->setDynamicItemsStartPosition(start);
        EXPECT_EQ(window(), expected) << start;
    }
}

TEST_F(RecyclingList, ViewsMoveOnOnceTheContentHasGoneMoreThanAPage) {
    fill(20);
    view->setContentOffset({-800, 0});
    list->setDynamicItemsStartPosition(8);
    // Start position 8 gives the window 4 to 15, so this is the view at its far end.
    const ReViSvItemNodeFacade* last = list->findItemNodeByItemData(entries[15].get());
    refreshed.clear();
    view->setContentOffset({-400, 0});
    EXPECT_THAT(refreshed, IsEmpty());

    // From -800 to -400 is exactly one page and moves nothing; 401 is more than a page. The views
    // of 15, 14, 13 and 12 then go to 3, 2, 1 and 0, each twelve entries back, and the offset
    // reads -400 instead of the -399 that was set.
    view->setContentOffset({-399, 0});
    EXPECT_EQ(view->getContentOffset().x, -400);
    EXPECT_THAT(refreshed, ElementsAre(3, 2, 1, 0));
    EXPECT_EQ(list->findItemNodeByItemData(entries[3].get()), last);
    EXPECT_EQ(window(), Window(0, 11));
}

TEST_F(RecyclingList, FlicksToTheEndAndBackAlwaysFindTheirRows) {
    fill(50, 12, Direction::Vertical);
    list->setDynamicItemsStartPosition(0);
    for (const auto& [from, to, end] : {std::tuple(350.0f, 50.0f, Window(38, 49)), {50.0f, 350.0f, Window(0, 11)}}) {
        for (int flick = 0; flick < 8; ++flick) {
            stage.drag({200, from}, {200, to});
            stage.step(0.1f);
            stage.run(0.3f);
            // Entry 0 lies at the bottom, so an offset of -1250 gives 12.5: the window must begin
            // at 12 or earlier and reach at least 16. The limits 0 and 50 allow for content pulled
            // beyond its ends.
            const float bottom = -view->getContentOffset().y / 100;
            EXPECT_LE(window().first, std::max(bottom, 0.0f));
            EXPECT_GE(window().second + 1, std::min(bottom + 4, 50.0f));
        }
        EXPECT_EQ(window(), end);
    }
}

TEST_F(RecyclingList, AVerticalJumpOfTwoPagesMovesNoView) {
    fill(30, 12, Direction::Vertical);
    list->setDynamicItemsStartPosition(10);
    // The window stays where start position 10 put it, and the offset is kept exactly as set.
    view->setContentOffset({0, -800});
    EXPECT_EQ(view->getContentOffset().y, -800);
    EXPECT_EQ(window(), Window(6, 17));
}

TEST_F(RecyclingList, TooFewViewsShowWhatTheyCan) {
    fill(30, 2);
    list->setDynamicItemsStartPosition(0);
    EXPECT_EQ(window(), Window(0, 1));
    for (float x = 0; x > -2600; x -= 50) view->setContentOffset({x, 0});
    // A view moves on by twelve entries even when there are only two views, so 0 and 1 go to 12
    // and 13, then to 24 and 25, and the entries between stay without one.
    EXPECT_THAT(refreshed, ElementsAre(0, 1, 12, 13, 24, 25));
    EXPECT_EQ(list->findItemNodeByIndex(2), nullptr);
}

TEST_F(RecyclingList, ClearingFreesOnlyWhatNobodyElseHolds) {
    files.addToPackage("Row.vlay", "<layout/>");
    const Weak<ScriptContentBase> unheld = ScriptContentBase::create("Row.vlay");
    const Ref<ScriptContentBase> held = ScriptContentBase::create("Row.vlay");
    stage.step();
    // The row outlives a frame although the test refers to it only weakly, so it is the clearing
    // below that must free it.
    ASSERT_TRUE(unheld);
    const Weak<ReViSvItemData> entry = create<ReViSvItemData>();
    list->addItem(entry.get(), unheld.get());
    list->addItem(create<ReViSvItemData>(), held.get());
    list->setDynamicItemsStartPosition(0);
    stage.step();

    list->clearAllItems();
    EXPECT_FALSE(unheld || entry || held->getParent() || held->getItemDate());
    // The one reference left is the test's own; the list and the scene must have dropped theirs.
    EXPECT_EQ(held->referenceCount(), 1);
}

TEST_F(RecyclingList, ARefreshMayDestroyTheList) {
    fill(20);
    list->setDynamicItemsStartPosition(4);
    refreshed.clear();
    afterRefresh = [&] { list.reset(); };
    view->setContentOffset({-401, 0});
    view->setContentOffset({-900, 0});
    // A move of 401 would hand on four views, to entries 12 to 15. The first refresh destroys the
    // list, so the move must stop there, and the second offset change must not reach the destroyed
    // list.
    EXPECT_THAT(refreshed, ElementsAre(12));
}

}  // namespace
