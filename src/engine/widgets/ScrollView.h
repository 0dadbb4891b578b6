#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

/// Hears how a scroll view moves. It may move the view from any of these.
class ScrollViewDelegate : public Trackable {
public:
    virtual ~ScrollViewDelegate() = default;

    /// After every change of the offset.
    virtual void scrollViewDidScroll(ScrollView& /*view*/) {}
    /// Every frame from the end of a drag until the content is at rest.
    virtual void scrollViewDidDeaccelerateScrolling(ScrollView& /*view*/, Point /*offset*/) {}
    virtual void scrollViewDidDeaccelerateStop(ScrollView& /*view*/, Point /*offset*/) {}
    virtual void scrollViewDidZoom(ScrollView& /*view*/) {}
};

/// A window onto a larger node, the container, which a finger drags and flicks. The offset is where the container's
/// bottom left corner lies in the view; content that is smaller than the view rests at its top left. A touch that
/// turns into a drag is taken from the buttons it began on.
class ScrollView : public Layer {
public:
    enum class Direction { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

    static constexpr Size kDefaultViewSize{200, 200};

    /// Without a container it makes an empty one of the view's size.
    static ScrollView* create(Size viewSize = kDefaultViewSize, Node* container = nullptr);

    ScrollView();
    bool initWithViewSize(Size viewSize, Node* container = nullptr);

    // The content

    /// Never null.
    Node* getContainer() const { return mContainer.get(); }
    /// Replaces the container and goes to the largest offset. Null stands for an empty one.
    void setContainer(Node* container);
    /// Children and the content size are the container's.
    using Layer::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    Size getContentSize() const override { return mContainer->getContentSize(); }
    void setContentSize(Size size) override { mContainer->setContentSize(size); }
    /// For scripts that announce new buttons. Each touch finds the buttons afresh, so there is nothing to do.
    void forceRecaculateChildren() {}

    /// Holds and resumes the actions and updates of the container and its children.
    void pause();
    void resume();

    // The view

    Size getViewSize() const { return Layer::getContentSize(); }
    void setViewSize(Size size) { Layer::setContentSize(size); }
    /// Whether any of a child of the container lies inside the view.
    bool isNodeVisible(const Node* node) const;
    bool isClippingToBounds() const { return mClipping; }
    void setClippingToBounds(bool clipping) { mClipping = clipping; }

    // Moving

    Point getContentOffset() const { return mContainer->getPosition(); }
    /// A view that does not bounce keeps the offset within its limits.
    void setContentOffset(Point offset, bool animated = false);
    void setContentOffsetInDuration(Point offset, float seconds);
    Point minContainerOffset() const;
    Point maxContainerOffset() const;

    /// Zooming keeps the middle of the view in place. A scale that is not positive is ignored.
    float getZoomScale() const { return mContainer->getScale(); }
    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, float seconds);

    Direction getDirection() const { return mDirection; }
    void setDirection(Direction direction) { mDirection = direction; }
    /// Whether the content can be pulled past its ends, to spring back.
    bool isBounceable() const { return mBounceable; }
    void setBounceable(bool bounceable) { mBounceable = bounceable; }
    /// The share of its speed that a flick keeps over a sixtieth of a second.
    float getScrollDeaccelRate() const { return mDeaccelRate; }
    void setScrollDeaccelRate(float rate) { mDeaccelRate = rate; }

    ScrollViewDelegate* getDelegate() const { return mDelegate.get(); }
    void setDelegate(ScrollViewDelegate* delegate) { mDelegate = delegate; }

    // Touches

    /// A finger is down on the view; it has gone far enough to move the content.
    bool isDragging() const { return mTouchId.has_value(); }
    bool isTouchMoved() const { return mTouchMoved; }
    /// Lets go of the content and ignores the rest of the touch.
    void resetTouch();

    bool watchesChildTouches() const override { return true; }
    bool passesTouchToChildren(Point world) const override { return !mClipping || isInView(world); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void drawTree() override;

private:
    enum class Motion { Resting, Held, Coasting, Gliding };

    /// An animated change of the offset and the zoom.
    struct Glide {
        Point fromOffset;
        Point toOffset;
        float fromZoom = 1;
        float toZoom = 1;
        float duration = 0;
        float elapsed = 0;
    };

    bool isContentOf(const Node* node) const;
    bool isInView(Point world) const;
    Point alongDirection(Point distance) const;
    Point withinLimits(Point offset, float zoom) const;
    Point withinLimits(Point offset) const { return withinLimits(offset, getZoomScale()); }
    Point allowedOffset(Point offset) const { return mBounceable ? offset : withinLimits(offset); }
    void place(Point offset, float zoom);
    void place(Point offset) { place(offset, getZoomScale()); }
    void glideTo(Point offset, float zoom, float seconds);

    void setMotion(Motion motion);
    void advance(float seconds);
    void measureSpeed(float seconds);
    void coast(float seconds);
    void glide(float seconds);
    void dragBy(Point distance);
    void letGo();

    Ref<Node> mContainer;
    Weak<ScrollViewDelegate> mDelegate;
    Direction mDirection = Direction::Both;
    bool mClipping = true;
    bool mBounceable = true;
    float mDeaccelRate = 0.95f;

    std::optional<int> mTouchId;
    bool mTouchMoved = false;
    Point mDraggedThisFrame;
    Point mVelocity;  ///< Points a second.

    Motion mMotion = Motion::Resting;
    Glide mGlide;
    ScheduledCall mFrames;  ///< Scheduled only while not resting.
};

}  // namespace engine
