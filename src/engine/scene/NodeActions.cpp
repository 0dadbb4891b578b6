/*
 * Runs a node's actions and updates through two scheduler calls, one shared by all its actions and
 * one for update(). The action call is made with the first action and cancelled when none is left,
 * so idle nodes cost the scheduler nothing. Both calls follow the node's pause state, which
 * entering and leaving a scene switch.
 */
#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// Actions come before all updates, so that those see where things are in this frame.
constexpr int kActionPriority = std::numeric_limits<int>::min();

}  // namespace

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    const Ref<Action> held(action);
    // An action has one target at a time. If it already runs on this node, it is stopped here and
    // then starts afresh.
    if (Node* former = action->getTarget()) former->stopAction(action);

    mActions.push_back(held);
    if (!mActionCall) {
        mActionCall =
            Scheduler::instance().everyFrame([this](float seconds) { stepActions(seconds); }, kActionPriority);
        // A new call has to take over the current state, or an action started outside a running
        // scene would advance.
        mActionCall.setPaused(mPaused);
    }
    // Started after it is listed, so code run by the start can already find or stop it.
    action->startWithTarget(this);
    return action;
}

void Node::stopAction(Action* action) {
    const auto isAction = [&](const Ref<Action>& candidate) { return candidate.get() == action; };
    const auto found = std::find_if(mActions.begin(), mActions.end(), isAction);
    if (found == mActions.end()) return;
    // Held and taken off the list before stopping, so a nested request to stop it finds nothing.
    const Ref<Action> held = *found;
    mActions.erase(found);
    held->stop();
}

void Node::stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }

void Node::stopAllActions() {
    mActionCall.cancel();
    // The list is emptied first, so actions started while these stop go into a new one.
    for (const Ref<Action>& action : std::exchange(mActions, {})) action->stop();
}

Action* Node::getActionByTag(int tag) const {
    for (const Ref<Action>& action : mActions) {
        if (action->getTag() == tag) return action.get();
    }
    return nullptr;
}

void Node::stepActions(float seconds) {
    // Any step may call code that starts and stops actions or lets go of this node.
    const Ref<Node> held(this);
    // Steps run over a copy: an action started by a step waits for the next frame.
    mSteppedActions = mActions;
    for (const Ref<Action>& action : mSteppedActions) {
        // An earlier step in this frame may have moved the action to another node or paused this
        // one.
        if (action->getTarget() != this || mPaused) continue;
        action->step(seconds);
        // If the step has already stopped the action, this finds nothing to remove.
        if (action->isDone()) stopAction(action.get());
    }
    mSteppedActions.clear();
    if (mActions.empty()) mActionCall.cancel();
}

void Node::scheduleUpdate(int priority) {
    const auto tick = [this](float seconds) {
        // The update may remove the node from its parent, which would otherwise destroy it while
        // its own code runs.
        const Ref<Node> held(this);
        held->update(seconds);
    };
    mUpdateCall = Scheduler::instance().everyFrame(tick, priority);
    mUpdateCall.setPaused(mPaused);
}

void Node::unscheduleUpdate() { mUpdateCall.cancel(); }

void Node::setPaused(bool paused) {
    mPaused = paused;
    mActionCall.setPaused(paused);
    mUpdateCall.setPaused(paused);
}

}  // namespace engine
