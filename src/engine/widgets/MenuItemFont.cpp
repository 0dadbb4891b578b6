#include "engine/widgets/MenuItemFont.h"

#include "engine/text/LabelTTF.h"

namespace engine {

MenuItemFont* MenuItemFont::create(const std::string& text, Callback callback, const std::string& fontName,
                                   float fontSize) {
    LabelTTF* label = LabelTTF::create(text, fontName, fontSize);
    if (!label) return nullptr;
    MenuItemFont* item = engine::create<MenuItemFont>();
    item->setNormalImage(label);
    item->setCallback(std::move(callback));
    return item;
}

}  // namespace engine
