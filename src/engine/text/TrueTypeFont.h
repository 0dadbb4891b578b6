#pragma once

#include <string>

#include "engine/text/Font.h"

namespace engine {

class Typeface;

/// A font whose letters are rendered for the screen's own pixels. A letter that its face lacks comes from the
/// fallback face. Lines are spaced alike in every face, so that texts of one size line up.
class TrueTypeFont : public Font {
public:
    /// `name` is a font file; any other name gives the fallback face. Null for a broken file.
    static Ref<TrueTypeFont> load(const std::string& name, float size, bool bold = false);

    TrueTypeFont(const Typeface& face, float size, bool bold);

    float lineHeight() const override;
    float ascent() const override { return mSize; }
    float advance(char32_t letter, char32_t next) const override;
    std::optional<Glyph> glyph(char32_t letter, Point pen, float pixelsPerPoint) const override;

private:
    const Typeface& faceOf(char32_t letter) const;

    const Typeface& mFace;
    float mSize;
    bool mBold;
};

}  // namespace engine
