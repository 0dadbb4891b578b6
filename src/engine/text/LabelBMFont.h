#pragma once

#include "engine/text/Label.h"

namespace engine {

/// A label in a bitmap font.
class LabelBMFont : public Label {
public:
    /// The text wraps at `width` unless that is 0. Null when the font cannot be loaded.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = 0,
                               TextAlignment alignment = TextAlignment::Left);

    explicit LabelBMFont(Ref<Font> font) : Label(std::move(font)) {}
};

}  // namespace engine
