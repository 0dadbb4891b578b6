#pragma once

#include <string>

#include "engine/widgets/MenuItemSprite.h"

namespace engine {

/// A menu item that is nothing but a TrueType text.
class MenuItemFont : public MenuItemSprite {
public:
    static constexpr float kDefaultFontSize = 32;

    /// Null for a broken font file.
    static MenuItemFont* create(const std::string& text, Callback callback = nullptr, const std::string& fontName = "",
                                float fontSize = kDefaultFontSize);
};

}  // namespace engine
