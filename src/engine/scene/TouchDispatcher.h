#pragma once

#include "engine/scene/Layer.h"

#include <map>
#include <vector>

namespace engine {

/// Offers each new touch to the visible, touch-enabled layers of a scene from front to back until one swallows it,
/// and sends the rest of the touch to those that claimed it. A layer that has meanwhile left the scene or switched
/// touch off gets a cancellation instead.
class TouchDispatcher {
public:
    /// `location` is in world coordinates. Without a scene no touch begins.
    void dispatch(Node* scene, TouchPhase phase, int id, Point location);

    /// Cancels the touch for every layer but `owner`.
    void capture(const Touch& touch, const Layer& owner);
    void cancelAll();

private:
    struct Contact {
        Touch touch;
        std::vector<Ref<Layer>> claimants;
    };

    void begin(Node& scene, const Touch& touch);
    void carryOn(TouchPhase phase, int id, Point location);
    void cancel(int id, const Layer* spared = nullptr);
    bool holds(int id, const Layer& layer) const;
    /// Takes the touch from the layer; false when it did not hold it.
    bool drop(int id, const Layer& layer);

    std::map<int, Contact> mContacts;
};

}  // namespace engine
