#pragma once

#include <map>
#include <tuple>

#include "engine/text/Font.h"
#include "engine/text/Typeface.h"

namespace engine {

/// The texture in which all TrueType letters are gathered, so that labels in a row cost one draw call. When it is full
/// a new one is begun; the old one lives for as long as a label shows it.
class GlyphAtlas {
public:
    static GlyphAtlas& instance();

    /// The letter's picture, rendered when first asked for, with bounds in pixels from the pen. A blank has no texture.
    const Glyph& glyph(const Typeface& face, char32_t letter, const Typeface::Rendering& rendering);

    /// Logs how full the texture is.
    void dump() const;

private:
    using Key = std::tuple<const Typeface*, char32_t, float, bool, float>;

    Glyph place(const Typeface::Bitmap& bitmap);
    void beginTexture();

    Ref<Texture2D> mTexture;
    std::map<Key, Glyph> mGlyphs;
    int mX = 0;  ///< Letters are put left to right on shelves.
    int mShelfTop = 0;
    int mShelfBottom = 0;
};

}  // namespace engine
