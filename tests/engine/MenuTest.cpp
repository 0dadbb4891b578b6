/*
 * Sends touches to a menu with two items and checks which callbacks run and which image each state
 * shows. A click needs a touch that begins on an item and is lifted over one that can still take
 * it; the callbacks append names to a shared list that the tests compare. The image tests set
 * states directly, without touches.
 */
#include "engine/widgets/Menu.h"

#include <gmock/gmock.h>

#include "engine/widgets/MenuItemSprite.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Node* face(Color3B color) { return LayerColor::create({color.r, color.g, color.b, 255}, {100, 100}); }

struct Menus : testing::Test {
    MenuItemSprite* addItem(const std::string& name, Point at) {
        auto* item = create<MenuItemSprite>();
        item->setNormalImage(face(kRed));
        item->setPosition(at);
        item->setCallback([this, name](MenuItem&) { clicks.push_back(name); });
        menu->addChild(item);
        return item;
    }

    // The centres are 200 apart and the images 100 wide, so the items do not overlap.
    static constexpr Point kLeft{100, 100};
    static constexpr Point kRight{300, 100};

    Stage stage;
    std::vector<std::string> clicks;
    // Members are initialised in this order: the menu needs the stage, and the items need the list
    // and the menu.
    Ref<Menu> menu = stage.add(Menu::create());
    Ref<MenuItemSprite> left = addItem("left", kLeft);
    Ref<MenuItemSprite> right = addItem("right", kRight);
};

TEST_F(Menus, TheItemUnderTheLiftedFingerIsClicked) {
    stage.tap(kLeft);
    // Sliding to the other item clicks that one. Lifting outside the items clicks nothing, and
    // neither does a touch that began outside them.
    stage.drag(kLeft, kRight);
    stage.drag(kLeft, {100, 400});
    stage.drag({100, 400}, kLeft);
    EXPECT_THAT(clicks, ElementsAre("left", "right"));
    EXPECT_FALSE(left->isSelected());
}

TEST_F(Menus, AnItemThatStopsTakingPartUnderTheFingerIsNotClicked) {
    const std::function<void(MenuItem&)> changes[] = {
        [](MenuItem& item) { item.setVisible(false); },
        [](MenuItem& item) { item.setEnabled(false); },
        [](MenuItem& item) { item.removeFromParent(); },
        [&](MenuItem&) { menu->resetTouch(); },
    };
    // Otherwise the fixture's own item would lie in the same place and could take the touch.
    left->removeFromParent();
    for (const auto& change : changes) {
        // The reference keeps the item alive for the final check after one of the changes removes
        // it from the menu.
        const Ref<MenuItem> item = addItem("item", kLeft);
        stage.touch(TouchPhase::Began, kLeft);
        change(*item);
        stage.touch(TouchPhase::Ended, kLeft);
        EXPECT_FALSE(item->isSelected());
    }
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Menus, ASecondFingerIsIgnored) {
    // The last argument identifies the finger. The second one comes and goes while the first is
    // down and must not end its touch.
    stage.touch(TouchPhase::Began, kLeft, 0);
    stage.touch(TouchPhase::Began, kRight, 1);
    stage.touch(TouchPhase::Ended, kRight, 1);
    stage.touch(TouchPhase::Ended, kLeft, 0);
    EXPECT_THAT(clicks, ElementsAre("left"));
}

TEST_F(Menus, AStateShowsItsOwnImageOrTheNormalOneDarkened) {
    right->setSelectedImage(face(kGreen));
    right->setDisabledImage(face(kBlue));
    EXPECT_TRUE(looksLike(stage.pixel(kRight), kRed));

    left->selected();
    right->selected();
    // Without a selected image the normal one is drawn at about three quarters brightness, so 255
    // becomes 190.
    EXPECT_TRUE(looksLike(stage.pixel(kLeft), {190, 0, 0}));
    EXPECT_TRUE(looksLike(stage.pixel(kRight), kGreen));

    left->unselected();
    right->setEnabled(false);
    EXPECT_TRUE(looksLike(stage.pixel(kLeft), kRed));
    EXPECT_TRUE(looksLike(stage.pixel(kRight), kBlue));
}

}  // namespace
