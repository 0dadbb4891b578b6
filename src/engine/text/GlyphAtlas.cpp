/*
 * Packs rendered letters into one square texture, shelf by shelf, and remembers where each one
 * lies. A lookup that misses renders the letter, places it beside the last one and stores the
 * result. When no shelf is left, texture, map and pen start afresh together.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr int kSide = 1024;

/// Each letter keeps a clear rim, which gives it a soft edge when it is scaled or turned.
constexpr int kRim = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
    static Immortal<GlyphAtlas> atlas;
    return *atlas;
}

const Glyph& GlyphAtlas::glyph(const Typeface& face, char32_t letter, const Typeface::Rendering& rendering) {
    const Key key{&face, letter, rendering.pixelSize, rendering.bold, rendering.shift};
    if (const auto known = mGlyphs.find(key); known != mGlyphs.end()) return known->second;

    // Placing comes before storing because it may clear the map. That also ends the life of
    // references returned earlier.
    Glyph placed = place(face.render(letter, rendering));
    return mGlyphs.emplace(key, std::move(placed)).first->second;
}

void GlyphAtlas::dump() const {
    log("glyph texture: %zu glyphs in %d of %d rows", mGlyphs.size(), mShelfBottom, kSide);
}

Glyph GlyphAtlas::place(const Typeface::Bitmap& bitmap) {
    const int width = bitmap.image.width() + 2 * kRim;
    const int height = bitmap.image.height() + 2 * kRim;
    // The empty glyph is stored too, so a blank is not rendered again.
    if (bitmap.image.pixels().empty() || std::max(width, height) > kSide) return {};

    if (mX + width > kSide) {
        mX = 0;
        mShelfTop = mShelfBottom;
    }
    if (!mTexture || mShelfTop + height > kSide) beginTexture();
    mTexture->write(mX + kRim, mShelfTop + kRim, bitmap.image);

    const Size size{static_cast<float>(width), static_cast<float>(height)};
    const Point corner{static_cast<float>(mX), static_cast<float>(mShelfTop)};
    // The lower left corner, rim included: with a top of 20 and an image 24 high, height is 26 and
    // y is 20 + 1 - 26 = -5.
    const Point fromPen{static_cast<float>(bitmap.left - kRim), static_cast<float>(bitmap.top + kRim - height)};
    mX += width;
    mShelfBottom = std::max(mShelfBottom, mShelfTop + height);
    return {mTexture, {corner, size}, {fromPen, size}};
}

void GlyphAtlas::beginTexture() {
    *this = {};
    mTexture = Texture2D::fromImage(Image(kSide, kSide));
}

}  // namespace engine
