/*
 * Builds stock actions and runs them on nodes that callers pass in; no state is kept here between
 * calls. Scaling and sliding actions carry tags, which are the only record of what is in progress.
 * Scaling runs its callback as the last part of its sequence, and `nodeMoveIn` looks for the slide
 * tag before it touches a child.
 */
#include "layout/AnimMgr.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/widgets/ScrollView.h"

using namespace engine::actions;
using engine::Node;

namespace {

// Scaling to 1 goes up to 1.1 first and then back.
constexpr float kOvershoot = 1.1f;

constexpr int kSlideTag = 100232;
constexpr float kSlideStartX = 640;
constexpr float kSlideStagger = 0.03f;
constexpr float kSlideSeconds = 0.25f;

void runScaling(Node& node, engine::ActionInterval* scaling, std::function<void()> onDone) {
    engine::Action* action = sequence({scaling, onDone ? call(std::move(onDone)) : nullptr});
    action->setTag(AnimMgr::kScaleTag);
    node.runAction(action);
}

void slideIn(Node& node, float wait) {
    // The place to return to must be read before the node is moved to the start.
    const engine::Point place = node.getPosition();
    node.setPositionX(kSlideStartX);
    // The easing spans the wait and the move together, not the move alone.
    engine::Action* slide = eased(engine::Easing::SineInOut, sequence({delay(wait), moveTo(kSlideSeconds, place)}));
    slide->setTag(kSlideTag);
    node.runAction(slide);
}

}  // namespace

void AnimMgr::scaleToShow(Node* node, float startScale, float endScale, std::function<void()> onDone) {
    if (!node) return;
    node->setScale(startScale);
    runScaling(*node,
               sequence({scaleTo(0.2f, endScale * kOvershoot), scaleTo(0.05f, endScale), scaleTo(0.05f, endScale)}),
               std::move(onDone));
}

void AnimMgr::scaleToHide(Node* node, float scale, std::function<void()> onDone) {
    if (!node) return;
    runScaling(*node, sequence({scaleTo(0.05f, scale * kOvershoot), scaleTo(0.15f, 0), scaleTo(0, scale)}),
               std::move(onDone));
}

void AnimMgr::fadeInAndOut(Node* node, float seconds) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(repeatForever(sequence({fadeOut(seconds), fadeIn(seconds)})));
}

void AnimMgr::nodeMoveIn(Node* node, bool firstToLast) {
    if (!node) return;
    // This is a copy, so reversing it leaves the node's own order of children alone.
    std::vector<engine::Ref<Node>> children = node->getChildren();
    if (!firstToLast) std::reverse(children.begin(), children.end());

    float wait = 0;
    for (const auto& child : children) {
        // A child in mid-slide would take its passing position for its home. Children before it in
        // this order have already been started.
        if (child->getActionByTag(kSlideTag)) return;
        // The first child waits 0.03 s, the tenth 0.3 s.
        wait += kSlideStagger;
        slideIn(*child, wait);
    }
}

void AnimMgr::scrollViewMoveIn(engine::ScrollView* view) {
    if (view) nodeMoveIn(view->getContainer(), false);
}
