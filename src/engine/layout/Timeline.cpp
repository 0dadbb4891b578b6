/*
 * Samples one property of a node from its sorted keys and writes the result to the node. Values
 * travel as three floats or a picture, so the blending is the same for each property that glides,
 * and only reading and writing the node depend on which one it is. The node is held weakly: once
 * it is gone, showing a value does nothing.
 */
#include "engine/layout/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// Easing may overshoot what a byte holds.
uint8_t toByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))); }

}  // namespace

// valueOf() switches on mProperty, so mRest must stay declared after it.
Track::Track(Node& node, Property property, std::vector<Key> keys)
    : mNode(&node), mProperty(property), mKeys(std::move(keys)), mRest(valueOf(node)) {}

void Track::showAt(float time) const {
    // The first key strictly later than `time`. Of several keys at one time the last therefore
    // wins, and the division below cannot be by zero, since before.time <= time < after->time.
    const auto after = std::find_if(mKeys.begin(), mKeys.end(), [time](const Key& key) { return key.time > time; });
    // The first key's value also holds ahead of its time. This relies on there being a key to
    // read.
    if (after == mKeys.begin()) return show(after->value);

    const Key& before = *std::prev(after);
    const bool glides = mProperty != Property::Visible && mProperty != Property::Image;
    if (after == mKeys.end() || !glides) return show(before.value);

    // The later key's easing shapes the way. With linear keys of 10 at 1 s and 20 at 3 s, time 2
    // gives t = 0.5 and a value of 15.
    const float t = ease(after->easing, (time - before.time) / (after->time - before.time));
    PropertyValue value = before.value;
    for (size_t i = 0; i < value.numbers.size(); ++i) {
        value.numbers[i] += (after->value.numbers[i] - value.numbers[i]) * t;
    }
    show(value);
}

PropertyValue Track::valueOf(const Node& node) const {
    const Color3B color = node.getColor();
    switch (mProperty) {
        case Property::Position: return {{node.getPositionX(), node.getPositionY()}};
        case Property::Scale: return {{node.getScaleX(), node.getScaleY()}};
        case Property::Rotation: return {{node.getRotation()}};
        case Property::Color: return {{float(color.r), float(color.g), float(color.b)}};
        case Property::Opacity: return {{float(node.getOpacity())}};
        case Property::Visible: return {{float(node.isVisible())}};
        case Property::Image: break;
    }
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return {{}, sprite ? sprite->getDisplayFrame() : nullptr};
}

void Track::show(const PropertyValue& value) const {
    Node* node = mNode.get();
    if (!node) return;
    const auto [first, second, third] = value.numbers;
    switch (mProperty) {
        case Property::Position: return node->setPosition({first, second});
        case Property::Scale: node->setScaleX(first); return node->setScaleY(second);
        case Property::Rotation: return node->setRotation(first);
        case Property::Color: return node->setColor({toByte(first), toByte(second), toByte(third)});
        case Property::Opacity: return node->setOpacity(toByte(first));
        case Property::Visible: return node->setVisible(first != 0);
        case Property::Image: break;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setDisplayFrame(value.frame.get());
}

}  // namespace engine
