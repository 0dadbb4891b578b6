#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Texture2D;

/// One letter, ready to be drawn.
struct Glyph {
    Ref<Texture2D> texture;
    Rect pixels;  ///< Its picture in the texture.
    Rect bounds;  ///< Where it goes, in points.
};

/// A typeface at one size. Measures are in points and the same on every screen; taking them needs no GL context.
class Font : public Object {
public:
    virtual float lineHeight() const = 0;
    /// From the top of a line down to its baseline.
    virtual float ascent() const = 0;
    /// How far `letter` moves the pen when `next` follows it.
    virtual float advance(char32_t letter, char32_t next) const = 0;

    /// The letter written at `pen`, a point of the baseline, for a screen of that density. Nothing for a blank.
    virtual std::optional<Glyph> glyph(char32_t letter, Point pen, float pixelsPerPoint) const = 0;
};

}  // namespace engine
