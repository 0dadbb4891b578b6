#pragma once

#include <string>
#include <vector>

#include "engine/effects/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

/// A joint of an armature. It carries the bones below it, and shows one of its displays or none.
class Bone : public Node {
public:
    explicit Bone(const Pose& rest);

    /// Returns the index of the new display.
    int addDisplay(Node& display, const std::string& name);
    /// -1 when no display has the name.
    int indexOfDisplay(const std::string& name) const;
    /// An index without a display shows nothing. With `force` the choice holds against the keys of movements, until
    /// the next call.
    void changeDisplayByIndex(int index, bool force);
    Node* getDisplay() const { return mShown; }
    /// The anchor point of the first display, for a skin that is to sit where that one does.
    Point getDisplayAnchor() const;

    /// Takes the state of a movement: a departure from the rest pose, and a display.
    void follow(const Pose& departure, int display);

private:
    struct Display {
        std::string name;
        Ref<Node> node;
    };

    void show(int index);

    Pose mRest;
    std::vector<Display> mDisplays;
    Node* mShown = nullptr;
    bool mForced = false;
};

}  // namespace engine
