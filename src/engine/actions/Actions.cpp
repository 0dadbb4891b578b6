/*
 * Builds the simple node actions out of small functions. Each factory gives `Change` a reader, run
 * once when the action starts, and a function that shows the node at a progress. Every frame is
 * worked out afresh from the start value, so nothing adds up from frame to frame and rounding does
 * not pile up.
 */
#include "engine/actions/Actions.h"

#include "engine/base/Maths.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine::actions {
namespace {

/// An action made of two functions: one reads a value from the node at the start, the other shows the node at a
/// progress, given that value.
template <class Read, class Show>
class Change final : public ActionInterval {
public:
    Change(float duration, Read read, Show show) : ActionInterval(duration), mRead(read), mShow(std::move(show)) {}

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        // Read at the start and not at creation, so a step of a sequence sets out from where the
        // step before left the node.
        mStart = std::invoke(mRead, *target);
    }

private:
    // `seek` calls this only while there is a target. Nothing here is touched after the function
    // returns, as it may have stopped the action.
    void update(float t) override { mShow(*getTarget(), mStart, t); }

    Read mRead;
    Show mShow;
    std::invoke_result_t<Read, Node&> mStart{};
};

template <class Read, class Show>
ActionInterval* change(float duration, Read read, Show show) {
    return create<Change<Read, Show>>(duration, read, std::move(show));
}

/// A change that does not depend on where the node starts.
template <class Show>
ActionInterval* change(float duration, Show show) {
    // The null pointer stands in for a start value, so that one class serves both forms.
    return change(
        duration, [](Node&) { return nullptr; },
        [show = std::move(show)](Node& node, std::nullptr_t, float t) { show(node, t); });
}

// Easing can push the value out of range: from 0 to 255 at 1.1 gives 280, which a plain cast to a
// byte would turn into 24.
void showOpacity(Node& node, float from, float to, float t) {
    node.setOpacity(static_cast<uint8_t>(std::lround(std::clamp(mix(from, to, t), 0.0f, 255.0f))));
}

}  // namespace

ActionInterval* moveTo(float duration, Point position) {
    return change(duration, &Node::getPosition,
                  [=](Node& node, Point start, float t) { node.setPosition(mix(start, position, t)); });
}

// The goal depends on the start, so three repeats of a move by 10 end 30 further on.
ActionInterval* moveBy(float duration, Point distance) {
    return change(duration, &Node::getPosition,
                  [=](Node& node, Point start, float t) { node.setPosition(start + distance * t); });
}

ActionInterval* scaleTo(float duration, float scale) { return scaleTo(duration, scale, scale); }

ActionInterval* scaleTo(float duration, float scaleX, float scaleY) {
    const auto scalesOf = [](Node& node) { return Point{node.getScaleX(), node.getScaleY()}; };
    return change(duration, scalesOf, [=](Node& node, Point start, float t) {
        node.setScaleX(mix(start.x, scaleX, t));
        node.setScaleY(mix(start.y, scaleY, t));
    });
}

ActionInterval* rotateTo(float duration, float degrees) {
    return change(duration, &Node::getRotation, [=](Node& node, float start, float t) {
        // The remainder brings the turn into -180 to 180. From 350 to 10 it is 20, so the node is
        // set to -10 (the same angle as 350), then 0 halfway, and ends at exactly 10.
        node.setRotation(degrees - std::remainder(degrees - start, 360.0f) * (1 - t));
    });
}

ActionInterval* rotateBy(float duration, float degrees) {
    return change(duration, &Node::getRotation,
                  [=](Node& node, float start, float t) { node.setRotation(start + degrees * t); });
}

ActionInterval* fadeTo(float duration, uint8_t opacity) {
    return change(duration, &Node::getOpacity,
                  [=](Node& node, uint8_t start, float t) { showOpacity(node, start, opacity, t); });
}

ActionInterval* fadeIn(float duration) {
    return change(duration, [](Node& node, float t) { showOpacity(node, 0, 255, t); });
}

ActionInterval* fadeOut(float duration) {
    return change(duration, [](Node& node, float t) { showOpacity(node, 255, 0, t); });
}

// Inside `eased` the function gets the eased value, which can leave the range 0 to 1.
ActionInterval* tween(float duration, std::function<void(float)> show) {
    return change(duration, [show = std::move(show)](Node&, float t) { show(t); });
}

ActionInterval* delay(float duration) {
    return change(duration, [](Node&, float) {});
}

// With no duration the first step already reaches progress 1, so the function runs once for each
// start.
ActionInterval* call(std::function<void()> function) {
    return change(0, [function = std::move(function)](Node&, float) { function(); });
}

ActionInterval* callWithNode(std::function<void(Node&)> function) {
    return change(0, [function = std::move(function)](Node& node, float) { function(node); });
}

}  // namespace engine::actions
