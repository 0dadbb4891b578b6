/*
 * Follows one finger over the items and keeps at most one of them pressed. `onTouchBegan` claims
 * the finger, each move passes the item below it to `press`, and lifting it on the pressed item
 * activates that item.
 */
#include "engine/widgets/Menu.h"

namespace engine {

Menu* Menu::create() { return engine::create<Menu>(); }

Menu* Menu::createWithItem(MenuItem* item) {
    Menu* menu = create();
    menu->addChild(item);
    return menu;
}

Menu::Menu() {
    setTouchEnabled(true);
    setTintsChildren(true);
}

void Menu::resetTouch() {
    mTouchId.reset();
    press(nullptr);
}

bool Menu::onTouchBegan(const Touch& touch) {
    MenuItem* item = mEnabled && !mTouchId ? itemAt(touch.location) : nullptr;
    if (!item) return false;
    mTouchId = touch.id;
    press(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (mTouchId == touch.id) press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (mTouchId != touch.id) return;
    // The item may have been hidden, disabled or removed under the finger.
    if (mPressed != itemAt(touch.location)) return resetTouch();

    // The touch and the pressed item are cleared first, because the callback may reset or remove
    // this menu; the local reference keeps the item alive. It is null when the finger lifts beside
    // the items.
    mTouchId.reset();
    if (const Ref<MenuItem> item = std::exchange(mPressed, nullptr)) {
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (mTouchId == touch.id) resetTouch();
}

void Menu::onExit() {
    resetTouch();
    Layer::onExit();
}

MenuItem* Menu::itemAt(Point world) const {
    // Goes from the last child back, so that the later of two overlapping items gets the touch.
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (mPressed == item) return;
    if (const Ref<MenuItem> former = std::exchange(mPressed, item)) former->cancelled();
    if (item) item->selected();
}

}  // namespace engine
