#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"
#include "layout/ReViSvItem.h"

/// A list of any length over three screens of views. The views show a window of the entries; each time the content
/// has scrolled by a screen, those at the far end move on to the entries that come next. Entries run rightward or
/// upward. A view that is being refreshed may clear or destroy the list.
class ReViScrollViewFacade : public engine::ScrollViewDelegate {
public:
    /// Becomes the scroll view's delegate.
    explicit ReViScrollViewFacade(engine::ScrollView* scrollView);
    ReViScrollViewFacade(const ReViScrollViewFacade&) = delete;
    ~ReViScrollViewFacade() override { clearAllItems(); }

    /// `capacity` is the number of entries to expect. `secondDelegate` hears all that the scroll view tells the list.
    bool init(unsigned viewsPerScreen, unsigned capacity, engine::ScrollViewDelegate* secondDelegate = nullptr,
              unsigned entriesPerRow = 1);
    size_t getMaxDynamicControledItemViewsNum() const { return 3 * mViewsPerScreen; }

    /// Appends an entry, and takes the view unless it has enough. Nothing is placed yet.
    void addItem(ReViSvItemData* entry, ReViSvItemNodeFacade* view = nullptr);
    /// Entries cannot be inserted or removed singly: these do nothing.
    void insertItemAtIdx(ReViSvItemData* /*entry*/, int /*index*/, ReViSvItemNodeFacade* /*view*/ = nullptr) {}
    void removeItem(ReViSvItemData* /*entry*/) {}
    void removeItemAtIdx(int /*index*/) {}
    /// Lets go of the entries and views, and takes the views out of the scroll view.
    void clearAllItems();

    /// Puts the window around an entry, which the scroll view is taken to show first, and refreshes every view.
    void setDynamicItemsStartPosition(size_t index);

    /// Null for an entry outside the window.
    ReViSvItemNodeFacade* findItemNodeByItemData(const ReViSvItemData* entry) const;
    /// By the order in which the views were added.
    ReViSvItemNodeFacade* findItemNodeByIndex(size_t index) const;

    void scrollViewDidScroll(engine::ScrollView& view) override;
    void scrollViewDidDeaccelerateScrolling(engine::ScrollView& view, engine::Point offset) override;
    void scrollViewDidDeaccelerateStop(engine::ScrollView& view, engine::Point offset) override;
    void scrollViewDidZoom(engine::ScrollView& view) override;

private:
    struct View {
        ReViSvItemNodeFacade* facade;
        engine::Ref<engine::Node> node;
    };

    /// A view that has been given an entry and is still to show it.
    struct Binding {
        View view;
        size_t viewIndex;
        engine::Ref<ReViSvItemData> entry;
    };

    void centreWindowOn(size_t index);
    void followScroll(engine::ScrollView& view);
    std::vector<Binding> moveWindowBack();
    std::vector<Binding> moveWindowForward();
    void passViewOn(size_t fromEntry, size_t toEntry, std::vector<Binding>& bindings);
    Binding bind(size_t viewIndex, size_t entryIndex);
    static void show(const std::vector<Binding>& bindings);

    engine::Weak<engine::ScrollView> mScrollView;
    engine::Weak<engine::ScrollViewDelegate> mSecondDelegate;
    size_t mViewsPerScreen = 4;
    size_t mEntriesPerRow = 1;

    std::vector<engine::Ref<ReViSvItemData>> mEntries;
    std::vector<View> mViews;

    bool mStarted = false;
    size_t mStart = 0;  ///< The first entry of the screen that was showing at `mSavedOffset`.
    engine::Point mSavedOffset;
    size_t mFirst = 0;  ///< The window, both ends included.
    size_t mLast = 0;
};
