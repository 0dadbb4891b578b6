#pragma once

#include "engine/text/Label.h"

namespace engine {

/// A label in a TrueType font, sharp at every frame size.
class LabelTTF : public Label {
public:
    /// `fontName` is a font file; any other name gives the fallback font. Null for a broken file.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions = {},
                            TextAlignment alignment = TextAlignment::Left,
                            VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top, bool bold = false);

    LabelTTF(Ref<Font> font, std::string fontName, float fontSize, bool bold);

    const std::string& getFontName() const { return mFontName; }
    float getFontSize() const { return mFontSize; }
    void setFontSize(float size);
    bool isBold() const { return mBold; }

private:
    std::string mFontName;
    float mFontSize;
    bool mBold;
};

}  // namespace engine
