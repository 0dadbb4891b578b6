#pragma once

#include <functional>
#include <string>

#include "engine/text/LabelTTF.h"

/// How one stretch of rich text looks.
struct RichTextStyle {
    std::string fontName = "\xBA\xDA\xCC\xE5";  ///< "Heiti" in GBK.
    float fontSize = 20;
    engine::Color3B color;
    bool styleFlag = false;  ///< Bold.
    bool underline = false;
};

/// A one-line label in that style, anchored at its bottom left. With `onClick` its whole area is a button. Null when
/// the font is broken.
engine::LabelTTF* createRichSegment(const std::string& text, const RichTextStyle& style, std::function<void()> onClick);
