/*
 * Routes touches to layers and remembers in mContacts who claimed them. A beginning goes through
 * begin(), which gathers the candidates and records the claimants; moves and ends go through
 * carryOn() to those claimants alone. Callbacks may change mContacts at any moment, so the loops
 * over claimants walk copies and ask holds() or drop() before each call. Dropping a layer before
 * telling it of an end or cancellation keeps it from hearing that twice.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

using Layers = std::vector<Ref<Layer>>;

/// Appends the layers that a touch at `location` may reach, in drawing order.
void collectLayers(Node& node, Point location, Layers& layers) {
    // A hidden node takes its whole subtree out of reach.
    if (!node.isVisible()) return;
    const auto& children = node.getChildren();
    // When the node keeps the touch from its children, the range is empty and both loops do
    // nothing, but the node itself can still be added.
    const auto end = node.passesTouchToChildren(location) ? children.end() : children.begin();
    auto child = children.begin();
    // Relies on children sorted by z-order. With children at -1, 0 and 2 the order is -1, the
    // node, 0, 2, which begin() reverses to offer the touch to the frontmost first.
    for (; child != end && (*child)->getZOrder() < 0; ++child) collectLayers(**child, location, layers);
    if (auto* layer = dynamic_cast<Layer*>(&node)) layers.emplace_back(layer);
    for (; child != end; ++child) collectLayers(**child, location, layers);
}

bool listens(const Layer& layer) { return layer.isRunning() && layer.isTouchEnabled(); }

}  // namespace

void TouchDispatcher::dispatch(Node* scene, TouchPhase phase, int id, Point location) {
    if (phase == TouchPhase::Moved || phase == TouchPhase::Ended) {
        carryOn(phase, id, location);
        return;
    }
    // A finger that comes down again has lost its end on the way here.
    cancel(id);
    // cancel() empties the list of claimants but leaves the contact itself, which has to go too.
    mContacts.erase(id);
    if (phase == TouchPhase::Began && scene) begin(*scene, {id, location, location, location});
}

void TouchDispatcher::begin(Node& scene, const Touch& touch) {
    Layers layers;
    collectLayers(scene, touch.location, layers);
    std::reverse(layers.begin(), layers.end());

    const Layer* swallower = nullptr;
    for (const Ref<Layer>& layer : layers) {
        // After a swallow only a layer that watches its children's touches and contains the
        // swallower is still asked.
        const bool reached = !swallower || (layer->watchesChildTouches() && swallower->isWithin(*layer));
        if (!reached || !listens(*layer) || !layer->onTouchBegan(touch)) continue;
        // Created on the first claim, so a touch that nobody wants leaves no contact. It is looked
        // up anew each time, as onTouchBegan() may have removed it.
        Contact& contact = mContacts[touch.id];
        contact.touch = touch;
        contact.claimants.push_back(layer);
        if (!swallower && layer->swallowsTouches()) swallower = layer.get();
    }
}

void TouchDispatcher::carryOn(TouchPhase phase, int id, Point location) {
    const auto found = mContacts.find(id);
    if (found == mContacts.end()) return;
    Touch& touch = found->second.touch;
    // The old location moves into previousLocation as the new one takes its place.
    touch.previousLocation = std::exchange(touch.location, location);

    // A copy, since the callbacks may capture or cancel the touch.
    const Contact contact = found->second;
    for (const Ref<Layer>& layer : contact.claimants) {
        if (!listens(*layer)) {
            if (drop(id, *layer)) layer->onTouchCancelled(contact.touch);
        } else if (phase == TouchPhase::Ended) {
            if (drop(id, *layer)) layer->onTouchEnded(contact.touch);
        } else if (holds(id, *layer)) {
            layer->onTouchMoved(contact.touch);
        }
    }
    // Erased by id, since a callback may already have invalidated `found`.
    if (phase == TouchPhase::Ended) mContacts.erase(id);
}

void TouchDispatcher::capture(const Touch& touch, const Layer& owner) { cancel(touch.id, &owner); }

// Each round erases its contact, which ends the loop; starting again from begin() allows for
// callbacks that change the map.
void TouchDispatcher::cancelAll() {
    while (!mContacts.empty()) dispatch(nullptr, TouchPhase::Cancelled, mContacts.begin()->first, {});
}

void TouchDispatcher::cancel(int id, const Layer* spared) {
    const auto found = mContacts.find(id);
    if (found == mContacts.end()) return;
    const Contact contact = found->second;
    for (const Ref<Layer>& layer : contact.claimants) {
        if (layer.get() != spared && drop(id, *layer)) layer->onTouchCancelled(contact.touch);
    }
}

bool TouchDispatcher::holds(int id, const Layer& layer) const {
    const auto found = mContacts.find(id);
    if (found == mContacts.end()) return false;
    const Layers& claimants = found->second.claimants;
    return std::any_of(claimants.begin(), claimants.end(), [&](const auto& other) { return other.get() == &layer; });
}

bool TouchDispatcher::drop(int id, const Layer& layer) {
    if (!holds(id, layer)) return false;
    // holds() has found the contact, so the lookup cannot create an empty one.
    Layers& claimants = mContacts[id].claimants;
    claimants.erase(
        std::find_if(claimants.begin(), claimants.end(), [&](const auto& other) { return other.get() == &layer; }));
    return true;
}

}  // namespace engine
