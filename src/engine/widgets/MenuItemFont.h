#pragma once

#include <string>

#include "engine/widgets/MenuItemSprite.h"

namespace engine {

/// A menu item that is nothing but a text in the fallback font.
class MenuItemFont : public MenuItemSprite {
public:
    /// Null when there is no font.
    static MenuItemFont* create(const std::string& text, Callback callback);
};

}  // namespace engine
