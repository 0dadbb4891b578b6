/*
 * Shows a long list with few views by handing them from entry to entry as the content moves.
 * `init` and `addItem` collect the parts, `setDynamicItemsStartPosition` places the window and
 * turns following on, and from then on `scrollViewDidScroll` lets `followScroll` shift the window
 * a screen at a time. An entry in the window records the index of its view, and that record is
 * what moves when a view is passed on. Moves first settle all indices and only then refresh the
 * views through `show`.
 */
#include "layout/ReViScrollViewFacade.h"

#include <algorithm>
#include <cmath>

using engine::Point;
using engine::ScrollView;

namespace {
/// The capacity is a script's hint, not worth running out of memory for.
constexpr unsigned kMaxReservedEntries = 1U << 16;
}  // namespace

ReViScrollViewFacade::ReViScrollViewFacade(ScrollView* scrollView) : mScrollView(scrollView) {
    if (scrollView) scrollView->setDelegate(this);
}

bool ReViScrollViewFacade::init(unsigned viewsPerScreen, unsigned capacity, ScrollViewDelegate* secondDelegate,
                                unsigned entriesPerRow) {
    // Has to be set before views are added, because `addItem` stops taking them at three times
    // this number.
    mViewsPerScreen = viewsPerScreen;
    mEntriesPerRow = std::max(entriesPerRow, 1U);
    mSecondDelegate = secondDelegate;
    mEntries.reserve(std::min(capacity, kMaxReservedEntries));
    return true;
}

void ReViScrollViewFacade::addItem(ReViSvItemData* entry, ReViSvItemNodeFacade* view) {
    if (!entry) return;
    mEntries.emplace_back(entry);
    if (!view || mViews.size() >= getMaxDynamicControledItemViewsNum()) return;
    mViews.push_back({view, view->handOverNode()});
    if (mScrollView) mScrollView->addChild(mViews.back().node.get());
}

void ReViScrollViewFacade::clearAllItems() {
    mStarted = false;
    mStart = mFirst = mLast = 0;
    // The members are emptied before the loops run, so whatever the removal sets off already finds
    // an empty list.
    for (const auto& entry : std::exchange(mEntries, {})) entry->mViewIndex.reset();
    for (const View& view : std::exchange(mViews, {})) view.node->removeFromParent();
}

void ReViScrollViewFacade::setDynamicItemsStartPosition(size_t index) {
    if (index >= mEntries.size()) return;
    mStarted = true;
    mStart = index;
    if (mScrollView) mSavedOffset = mScrollView->getContentOffset();

    // The old window is still valid here: entries only leave all together, and `clearAllItems`
    // then resets the window to 0..0, which any non-empty list contains.
    for (size_t i = mFirst; i <= mLast; ++i) mEntries[i]->mViewIndex.reset();
    centreWindowOn(index);
    std::vector<Binding> bindings;
    for (size_t i = 0; i < mViews.size() && mFirst + i <= mLast; ++i) bindings.push_back(bind(i, mFirst + i));
    show(bindings);
}

/// One screen from the entry on, then as much after as before, as far as the entries reach.
void ReViScrollViewFacade::centreWindowOn(size_t index) {
    const size_t length = std::clamp<size_t>(getMaxDynamicControledItemViewsNum(), 1, mEntries.size());
    // With 4 views per screen and 20 entries the window is 12 long. Entry 10 gives 6..17, entry 2
    // gives 0..11 and entry 18 gives 8..19. The caller has ruled out an empty list, for which the
    // bounds of the clamp would cross.
    mFirst = std::min(index - std::min(index, mViewsPerScreen), mEntries.size() - length);
    mLast = mFirst + length - 1;
}

ReViSvItemNodeFacade* ReViScrollViewFacade::findItemNodeByItemData(const ReViSvItemData* entry) const {
    return entry && entry->mViewIndex ? findItemNodeByIndex(*entry->mViewIndex) : nullptr;
}

ReViSvItemNodeFacade* ReViScrollViewFacade::findItemNodeByIndex(size_t index) const {
    return index < mViews.size() ? mViews[index].facade : nullptr;
}

void ReViScrollViewFacade::scrollViewDidScroll(ScrollView& view) {
    if (mSecondDelegate) mSecondDelegate->scrollViewDidScroll(view);
    // A list of at most three screens lies in the window whole, so there is nothing to move.
    if (mStarted && !mViews.empty() && mEntries.size() > getMaxDynamicControledItemViewsNum()) followScroll(view);
}

void ReViScrollViewFacade::scrollViewDidDeaccelerateScrolling(ScrollView& view, Point offset) {
    if (mSecondDelegate) mSecondDelegate->scrollViewDidDeaccelerateScrolling(view, offset);
}

void ReViScrollViewFacade::scrollViewDidDeaccelerateStop(ScrollView& view, Point offset) {
    if (mSecondDelegate) mSecondDelegate->scrollViewDidDeaccelerateStop(view, offset);
}

void ReViScrollViewFacade::scrollViewDidZoom(ScrollView& view) {
    if (mSecondDelegate) mSecondDelegate->scrollViewDidZoom(view);
}

void ReViScrollViewFacade::followScroll(ScrollView& view) {
    const bool vertical = view.getDirection() == ScrollView::Direction::Vertical;
    if (!vertical && view.getDirection() != ScrollView::Direction::Horizontal) return;

    const engine::Size item = mViews.front().node->getContentSize();
    // Several entries share a row only in a vertical list: 8 views of height 100, two to a row,
    // make a page of 8 * 100 / 2 = 400.
    const float page = float(mViewsPerScreen) * (vertical ? item.height / float(mEntriesPerRow) : item.width);
    float Point::*const axis = vertical ? &Point::y : &Point::x;
    Point offset = view.getContentOffset();
    const float moved = offset.*axis - mSavedOffset.*axis;
    // A vertical move of two pages at once is a jump, not scrolling.
    if (std::abs(moved) <= page || (vertical && std::abs(moved) >= 2 * page)) return;

    // The content stops at the page's edge for this move, so that the window never falls behind it.
    offset.*axis = mSavedOffset.*axis + std::copysign(page, moved);
    view.getContainer()->setPosition(offset);
    mSavedOffset = offset;
    // Entries run towards larger coordinates, so content that moved in the positive direction
    // uncovers earlier ones.
    show(moved > 0 ? moveWindowBack() : moveWindowForward());
}

std::vector<ReViScrollViewFacade::Binding> ReViScrollViewFacade::moveWindowBack() {
    std::vector<Binding> bindings;
    if (mStart < mViewsPerScreen) return bindings;
    // Near the end the window was pushed back to fit, so it already covers the screen before. With
    // 4 per screen and 20 entries, going from 18 to 14 leaves it at 8..19. The subtraction cannot
    // wrap, as `followScroll` runs only for more than three screens of entries.
    const bool leavesLastScreen = mStart > mEntries.size() - mViewsPerScreen;
    mStart -= mViewsPerScreen;
    if (leavesLastScreen) return bindings;

    // The last entry gives its view to the one just before the window: from 8..19, entries 19 to
    // 16 pass theirs to 7 to 4, which leaves 4..15.
    for (size_t i = 0; i < mViewsPerScreen && mFirst > 0; ++i) passViewOn(mLast--, --mFirst, bindings);
    return bindings;
}

std::vector<ReViScrollViewFacade::Binding> ReViScrollViewFacade::moveWindowForward() {
    std::vector<Binding> bindings;
    if (mStart + mViewsPerScreen >= mEntries.size()) return bindings;
    // The mirror case: from entry 0 to 4 the window stays at 0..11, and only the step from 4 to 8
    // moves it to 4..15.
    const bool leavesFirstScreen = mStart < mViewsPerScreen;
    mStart += mViewsPerScreen;
    if (leavesFirstScreen) return bindings;

    for (size_t i = 0; i < mViewsPerScreen && mLast + 1 < mEntries.size(); ++i) passViewOn(mFirst++, ++mLast, bindings);
    return bindings;
}

void ReViScrollViewFacade::passViewOn(size_t fromEntry, size_t toEntry, std::vector<Binding>& bindings) {
    // With fewer views than the window is long, some entries have none to pass on; the window
    // moves all the same.
    const auto viewIndex = std::exchange(mEntries[fromEntry]->mViewIndex, std::nullopt);
    if (viewIndex && *viewIndex < mViews.size()) bindings.push_back(bind(*viewIndex, toEntry));
}

ReViScrollViewFacade::Binding ReViScrollViewFacade::bind(size_t viewIndex, size_t entryIndex) {
    mEntries[entryIndex]->mViewIndex = viewIndex;
    // The binding holds its own references to the node and the entry, so `show` can finish after
    // the list is cleared.
    return {mViews[viewIndex], viewIndex, mEntries[entryIndex]};
}

/// Runs scripts, which may do anything to the list; so it comes last and touches nothing of the list's.
void ReViScrollViewFacade::show(const std::vector<Binding>& bindings) {
    for (const auto& [view, viewIndex, entry] : bindings) {
        // A script run for an earlier binding may have cleared the list or moved this view on,
        // which makes the binding stale.
        if (entry->mViewIndex != viewIndex) continue;
        view.node->setPosition(entry->m_ptPosition);
        view.facade->refreshItemView(entry.get());
    }
}
