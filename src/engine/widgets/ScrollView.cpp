/*
 * Shows a container node through a window by moving and scaling it; the container's position and
 * scale are themselves the offset and the zoom. The setters work out the wanted offset and hand it
 * to `glideTo`, while `place` writes position and scale to the container and tells the delegate.
 * Calls about children are forwarded to the container, so the view reaches its own child list
 * through `Layer::`.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <limits>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kAnimationSeconds = 0.15f;
constexpr float kFar = std::numeric_limits<float>::max();

}  // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    ScrollView* view = engine::create<ScrollView>();
    view->initWithViewSize(viewSize, container);
    return view;
}

ScrollView::ScrollView() {
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    setSwallowsTouches(false);
    setTouchEnabled(true);
    // The container must exist from the start, as the child and content size methods use it
    // unchecked.
    initWithViewSize(kDefaultViewSize);
}

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
    // The size comes first: a default container copies it, and the offset limits depend on it.
    setViewSize(viewSize);
    setContainer(container);
    return true;
}

/// A container that has been moved elsewhere in the tree is still its view's content.
bool ScrollView::isContentOf(const Node* node) const {
    const auto* view = dynamic_cast<const ScrollView*>(node);
    return view && (view == this || isContentOf(view->getContainer()));
}

void ScrollView::setContainer(Node* container) {
    // Refuses a container that holds this view, in the tree or as content, since the two would
    // then contain each other.
    if (container && (isWithin(*container) || isContentOf(container))) return;
    Ref<Node> next = container;
    if (!next) {
        next = makeRef<Layer>();
        next->setContentSize(getViewSize());
    }
    if (mContainer != next) Layer::removeChild(mContainer.get());

    mContainer = next;
    mContainer->setIgnoreAnchorPointForPosition(false);
    mContainer->setAnchorPoint({0, 0});
    // The `addChild` of this class would add the container to itself.
    Layer::addChild(mContainer.get(), 0, mContainer->getTag());
    setContentOffset(maxContainerOffset());
}

void ScrollView::addChild(Node* child, int zOrder, int tag) { mContainer->addChild(child, zOrder, tag); }

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (mContainer == child) {
        Layer::removeChild(child, cleanup);
    } else {
        mContainer->removeChild(child, cleanup);
    }
}

void ScrollView::pause() {
    mContainer->pauseSchedulerAndActions();
    for (const Ref<Node>& child : mContainer->getChildren()) child->pauseSchedulerAndActions();
}

void ScrollView::resume() {
    mContainer->resumeSchedulerAndActions();
    for (const Ref<Node>& child : mContainer->getChildren()) child->resumeSchedulerAndActions();
}

bool ScrollView::isNodeVisible(const Node* node) const {
    if (!node) return false;
    const float perPoint = 1 / getZoomScale();
    // The view in the container's own coordinates: an offset of -100 at zoom 2 and a view 200 wide
    // show 50 to 150.
    const Rect shown{-getContentOffset() * perPoint, getViewSize() * perPoint};
    const Rect box = node->boundingBox();
    return box.minX() <= shown.maxX() && box.maxX() >= shown.minX() && box.minY() <= shown.maxY() &&
           box.maxY() >= shown.minY();
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    setContentOffsetInDuration(offset, animated ? kAnimationSeconds : 0);
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    glideTo(allowedOffset(offset), getZoomScale(), seconds);
}

// An offset beyond every limit is clamped to the limit itself.
Point ScrollView::minContainerOffset() const { return withinLimits({-kFar, -kFar}); }

Point ScrollView::maxContainerOffset() const { return withinLimits({kFar, kFar}); }

void ScrollView::setZoomScale(float scale, bool animated) {
    setZoomScaleInDuration(scale, animated ? kAnimationSeconds : 0);
}

void ScrollView::setZoomScaleInDuration(float scale, float seconds) {
    // Written this way round, the test refuses NaN too.
    if (!(scale > 0)) return;
    const Point middle{getViewSize().width / 2, getViewSize().height / 2};
    // Scales the distance from the container's corner to the middle: with the middle at 100 and an
    // offset of -50, going from zoom 1 to 2 gives 100 - 150 * 2 = -200.
    const Point offset = middle - (middle - getContentOffset()) * (scale / getZoomScale());
    glideTo(withinLimits(offset, scale), scale, seconds);
}

void ScrollView::drawTree() {
    // Lives until the method returns, so that the clip covers the children as well.
    std::optional<Renderer::ClipScope> clip;
    if (mClipping) clip.emplace(Rect{{}, getViewSize()});
    Layer::drawTree();
}

bool ScrollView::isInView(Point world) const {
    return Rect{{}, getViewSize()}.containsPoint(convertToNodeSpace(world));
}

Point ScrollView::withinLimits(Point offset, float zoom) const {
    const Size content = mContainer->getContentSize() * zoom;
    // In a view of 200 by 200, content of 300 by 500 may lie at x from -100 to 0 and y from -300
    // to 0. Content of 100 by 50 is held at x 0 and y 150.
    const Point spare{getViewSize().width - content.width, getViewSize().height - content.height};
    return {std::clamp(offset.x, std::min(spare.x, 0.0f), 0.0f),
            std::clamp(offset.y, spare.y, std::max(spare.y, 0.0f))};
}

void ScrollView::place(Point offset, float zoom) {
    // Compared before `setScale`, which changes what `getZoomScale` returns.
    const bool zooms = zoom != getZoomScale();
    if (zooms) mContainer->setScale(zoom);
    mContainer->setPosition(offset);
    if (!mDelegate) return;

    // The delegate may release the view during these calls.
    const Ref<ScrollView> keepAlive(this);
    if (zooms) mDelegate->scrollViewDidZoom(*this);
    // Asked again, because the zoom call may have cleared or destroyed the delegate.
    if (mDelegate) mDelegate->scrollViewDidScroll(*this);
}

}  // namespace engine
