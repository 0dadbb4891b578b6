#pragma once

#include <optional>

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

/// Turns touches into presses of the menu items among its children, one finger at a time. It takes only a touch that
/// begins on a visible, enabled item; the finger may then slide from item to item.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithItem(MenuItem* item);

    Menu();

    /// A disabled menu lets touches pass.
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }

    /// Lets go of the pressed item without a click, and ignores the rest of the touch.
    void resetTouch();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    MenuItem* itemAt(Point world) const;
    void press(MenuItem* item);

    bool mEnabled = true;
    std::optional<int> mTouchId;
    Ref<MenuItem> mPressed;
};

}  // namespace engine
