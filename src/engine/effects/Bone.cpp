/*
 * Places a joint at its rest pose combined with a movement's departure from it, and keeps at most
 * one of its displays attached as a child. Both movements and direct calls choose the display
 * through the same step, and a forced choice shuts the movements out.
 */
#include "engine/effects/Bone.h"

#include <algorithm>

namespace engine {

Bone::Bone(const Pose& rest) : mRest(rest) {
    setTintsChildren(true);
    follow({}, -1);
}

int Bone::addDisplay(Node& display, const std::string& name) {
    mDisplays.push_back({name, &display});
    return static_cast<int>(mDisplays.size()) - 1;
}

int Bone::indexOfDisplay(const std::string& name) const {
    const auto isNamed = [&](const Display& display) { return display.name == name; };
    const auto found = std::find_if(mDisplays.begin(), mDisplays.end(), isNamed);
    return found == mDisplays.end() ? -1 : static_cast<int>(found - mDisplays.begin());
}

Point Bone::getDisplayAnchor() const {
    return mDisplays.empty() ? Point{0.5f, 0.5f} : mDisplays.front().node->getAnchorPoint();
}

// Without `force`, the next `follow` puts the movement's own display back.
void Bone::changeDisplayByIndex(int index, bool force) {
    mForced = force;
    show(index);
}

void Bone::follow(const Pose& departure, int display) {
    setPosition(mRest.position + departure.position);
    setRotation(mRest.rotation + departure.rotation);
    setScaleX(mRest.scaleX * departure.scaleX);
    setScaleY(mRest.scaleY * departure.scaleY);
    // Two opacities of 128 give 128 * 128 / 255, so 64. The clamp keeps the cast within a byte.
    setOpacity(static_cast<uint8_t>(std::clamp(mRest.opacity * departure.opacity / 255, 0.0f, 255.0f)));
    if (!mForced) show(display);
}

void Bone::show(int index) {
    const bool exists = index >= 0 && index < static_cast<int>(mDisplays.size());
    Node* display = exists ? mDisplays[index].node.get() : nullptr;
    if (display == mShown) return;
    // `mDisplays` still holds a reference to the old display, so it can be shown again.
    removeChild(mShown, false);
    mShown = display;
    if (display) addChild(display, 0);
}

}  // namespace engine
