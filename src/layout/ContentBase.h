#pragma once

#include <string>

#include "layout/LayoutContainer.h"

/// An item of a native list: it loads one layout, fills it and hears its clicks.
class ContentBase : public LayoutContainer::LayoutContainerListener {
public:
    /// Loads the layout and fills it.
    virtual void init();
    virtual void refreshContent() = 0;
    virtual std::string getVlayFileName() const = 0;
    /// For a list that reuses its items, or drops their content early.
    virtual void recycle() {}
    virtual void unload() {}

    /// Null before `init`.
    LayoutContainer* getContainerNode() const { return mContainer.get(); }
    /// Which of its kind the item shows.
    unsigned getContentID() const { return mContentID; }
    void setContentID(unsigned id) { mContentID = id; }

private:
    unsigned mContentID = 0;
    engine::Ref<LayoutContainer> mContainer;
};
