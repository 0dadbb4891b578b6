/*
 * Builds textured rectangles and multiplies colours by their alpha.
 */
#include "engine/render/Quad.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quad Quad::over(const Rect& bounds, const Rect& region, Color4B color) {
    // The v coordinate runs against y: the corners at minY take the region's maxY.
    return {{bounds.minX(), bounds.minY(), 0, color, region.minX(), region.maxY()},
            {bounds.maxX(), bounds.minY(), 0, color, region.maxX(), region.maxY()},
            {bounds.minX(), bounds.maxY(), 0, color, region.minX(), region.minY()},
            {bounds.maxX(), bounds.maxY(), 0, color, region.maxX(), region.minY()}};
}

Color4B premultiplied(Color4B color) {
    // Adding 1 lets a shift replace division by 255: alpha 255 keeps 255 * 256 >> 8 = 255, and
    // alpha 0 gives 0.
    const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * (color.a + 1)) >> 8); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

Color4B premultiplied(Color4F color) {
    const auto byte = [](float channel) {
        // Clamped first, since a value outside 0 to 1 would not fit the byte.
        return static_cast<uint8_t>(std::lround(255 * std::clamp(channel, 0.0f, 1.0f)));
    };
    return premultiplied(Color4B{byte(color.r), byte(color.g), byte(color.b), byte(color.a)});
}

}  // namespace engine
