#pragma once

#include "layout/LayoutContainer.h"

namespace engine {
class Scale9Sprite;
class ScrollView;
}  // namespace engine

/// A container that a frame can show by name. It lives for the whole run, and holds its layout only while shown.
class BasePage : public LayoutContainer {
public:
    /// Loads the page's layout.
    virtual void load() = 0;
    virtual void preload() {}
    virtual bool getPreloadDone() { return true; }

    /// Half of what the screen is taller than the 960 points that fixed layouts are drawn for.
    static int calcAdjustResolutionOffY();
    /// Moves "mTopNode" up by that, and "mMidNode" and "mBottomNode" down.
    virtual void autoAdjustResolution();
    /// These make the node taller by twice that. Null is ignored.
    virtual void autoAdjustResizeScrollview(engine::ScrollView* view);
    virtual void autoAdjustResizeScale9Sprite(engine::Scale9Sprite* sprite);

    /// Ends the touches in progress at and under `node`, so that no button stays pressed and no list held.
    static void resetTouchState(engine::Node* node);
    /// The page is about to be covered or removed.
    void onBringToBackend() { resetTouchState(this); }
};

enum class PageType { Native = 1, Script = 3 };

/// A page of the main frame.
class CustomPage : public BasePage {
public:
    virtual PageType getPageType() const = 0;
};
