/*
 * Measures and renders the letters of one typeface at one size. `glyph` turns the pen into pixels,
 * asks the atlas for the picture and turns its bounds back into points. It picks the face through
 * `faceOf`, as `advance` does, so a letter's width and picture come from one face.
 */
#include "engine/text/TrueTypeFont.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float kLineSpacing = 1.3f;
constexpr float kMaxSize = 1024;

/// Larger letters are rendered at this size and stretched.
constexpr float kMaxPixelSize = 256;

/// A letter is rendered at this many offsets within a pixel, which keeps small text evenly spaced.
constexpr float kShiftsPerPixel = 3;

}  // namespace

Ref<TrueTypeFont> TrueTypeFont::load(const std::string& name, float size, bool bold) {
    const Typeface* face = Typeface::named(name);
    return face ? makeRef<TrueTypeFont>(*face, size, bold) : nullptr;
}

TrueTypeFont::TrueTypeFont(const Typeface& face, float size, bool bold)
    : mFace(face), mSize(size > 0 ? std::min(size, kMaxSize) : 0), mBold(bold) {}

float TrueTypeFont::lineHeight() const { return std::round(mSize * kLineSpacing); }

float TrueTypeFont::advance(char32_t letter, char32_t next) const {
    return faceOf(letter).advance(letter, next, mBold) * mSize;
}

std::optional<Glyph> TrueTypeFont::glyph(char32_t letter, Point pen, float pixelsPerPoint) const {
    // Must come before the division by `mSize`, which the constructor sets to 0 for a size that is
    // not positive.
    if (mSize == 0) return std::nullopt;
    // Size 512 at 2 pixels a point is cut to a density of 0.5, which makes 256 pixels.
    const float density = std::min(pixelsPerPoint, kMaxPixelSize / mSize);
    const float shifts = std::round(pen.x * density * kShiftsPerPixel);
    // A pen at 10.4 pixels makes 31 shifts: pixel 10 and a shift of 1/3. Rounding down keeps the
    // shift from turning negative left of zero.
    const Point pixel{std::floor(shifts / kShiftsPerPixel), std::round(pen.y * density)};
    const float shift = (shifts - pixel.x * kShiftsPerPixel) / kShiftsPerPixel;

    Glyph glyph = GlyphAtlas::instance().glyph(faceOf(letter), letter, {mSize * density, mBold, shift});
    if (!glyph.texture) return std::nullopt;
    glyph.bounds = {(pixel + glyph.bounds.origin) * (1 / density), glyph.bounds.size * (1 / density)};
    return glyph;
}

const Typeface& TrueTypeFont::faceOf(char32_t letter) const {
    // Without a fallback the own face draws its sign for a missing letter.
    const Typeface* fallback = mFace.has(letter) ? nullptr : Typeface::fallback();
    return fallback ? *fallback : mFace;
}

}  // namespace engine
