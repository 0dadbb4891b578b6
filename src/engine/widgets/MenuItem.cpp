/*
 * Keeps an item's enabled and selected flags, calling `showState` whenever they are set, and runs
 * its callback.
 */
#include "engine/widgets/MenuItem.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
    setTintsChildren(true);
}

void MenuItem::setEnabled(bool enabled) {
    mEnabled = enabled;
    showState();
}

void MenuItem::selected() {
    mSelected = true;
    showState();
}

void MenuItem::unselected() {
    mSelected = false;
    showState();
}

void MenuItem::activate() {
    if (!mEnabled || !mCallback) return;
    // The callback may drop the last other reference to this item.
    const Ref<MenuItem> keepAlive(this);
    const Callback callback = mCallback;  // It may replace itself.
    callback(*this);
}

}  // namespace engine
