/*
 * Switches between up to three state images kept under one common parent. The image setters go
 * through `replace`, which swaps the node and calls `showState`, as the flag changes in `MenuItem`
 * do. `showState` then makes one image visible and tints the parent.
 */
#include "engine/widgets/MenuItemSprite.h"

#include <limits>

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr Color3B kPressedShade{190, 190, 190};
constexpr Color3B kDisabledShade{120, 120, 120};

Sprite* spriteOf(const std::string& picture) {
    if (picture.empty()) return nullptr;
    return Sprite::createWithSpriteFrame(SpriteFrameCache::instance().frameOrImage(picture));
}

}  // namespace

MenuItemSprite::MenuItemSprite() {
    mImages->setTintsChildren(true);
    addChild(mImages.get(), std::numeric_limits<int>::min());
}

void MenuItemSprite::setNormalImage(Node* image) {
    replace(mNormal, image);
    // Taking the image away leaves the size as it was.
    if (image) setContentSize(image->getContentSize());
}

void MenuItemSprite::replace(Ref<Node>& slot, Node* image) {
    const Ref<Node> former = std::exchange(slot, image);
    // One node may serve several states, so it leaves the parent only when no slot holds it any
    // more.
    const bool stillUsed = former == mNormal || former == mSelected || former == mDisabled;
    if (former && !stillUsed) mImages->removeChild(former.get());
    if (image) {
        image->setAnchorPoint({0, 0});
        mImages->addChild(image);
    }
    showState();
}

void MenuItemSprite::showState() {
    // Disabled wins over selected. A pressed item without a selected image shows the normal one in
    // `kPressedShade`.
    const Ref<Node>& own = !isEnabled() ? mDisabled : isSelected() ? mSelected : mNormal;
    const Ref<Node>& shown = own ? own : mNormal;
    for (const Ref<Node>& image : mImages->getChildren()) image->setVisible(false);
    if (shown) shown->setVisible(true);
    mImages->setColor(own ? kWhite : isEnabled() ? kPressedShade : kDisabledShade);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled) {
    auto* item = engine::create<MenuItemImage>();
    item->setNormalImage(spriteOf(normal));
    item->setSelectedImage(spriteOf(selected));
    item->setDisabledImage(spriteOf(disabled));
    return item;
}

}  // namespace engine
