/*
 * Makes a label of size 32 the normal image of a sprite item, which sizes the item and darkens the
 * text when pressed.
 */
#include "engine/widgets/MenuItemFont.h"

#include "engine/text/LabelTTF.h"

namespace engine {

MenuItemFont* MenuItemFont::create(const std::string& text, Callback callback) {
    constexpr float kFontSize = 32;
    LabelTTF* label = LabelTTF::create(text, "", kFontSize);
    if (!label) return nullptr;
    MenuItemFont* item = engine::create<MenuItemFont>();
    item->setNormalImage(label);
    item->setCallback(std::move(callback));
    return item;
}

}  // namespace engine
