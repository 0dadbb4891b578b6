#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// The value of a property that a timeline animates: up to three numbers, or a picture.
struct PropertyValue {
    std::array<float, 3> numbers{};
    Ref<SpriteFrame> frame = nullptr;
};

/// One property of a node over time.
class Track {
public:
    enum class Property { Position, Scale, Rotation, Color, Opacity, Visible, Image };

    struct Key {
        float time = 0;
        Easing easing = Easing::Linear;  ///< Of the way from the key before.
        PropertyValue value;
    };

    /// `keys` is not empty and in order of time. The property's value now is its value at rest.
    Track(Node& node, Property property, std::vector<Key> keys);

    float getLength() const { return mKeys.back().time; }
    void showAt(float time) const;
    void showAtRest() const { show(mRest); }

private:
    PropertyValue valueOf(const Node& node) const;
    void show(const PropertyValue& value) const;

    Weak<Node> mNode;
    Property mProperty;
    std::vector<Key> mKeys;
    PropertyValue mRest;
};

struct Timeline {
    std::string name;
    float length = 0;
    std::string next;  ///< The timeline that follows, if any.
    std::vector<Track> tracks;
};

}  // namespace engine
