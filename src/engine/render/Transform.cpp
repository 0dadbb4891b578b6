/*
 * Builds, applies and inverts affine maps with plain arithmetic on their six numbers.
 */
#include "engine/render/Transform.h"

#include <algorithm>

#include "engine/base/Maths.h"

namespace engine {

Transform Transform::placing(Point position, float degrees, float scaleX, float scaleY) {
    const float cosine = std::cos(radians(degrees));
    const float sine = std::sin(radians(degrees));
    // At 90 degrees and scale 1 this gives a = 0 and b = -1, so (1, 0) goes to (0, -1): clockwise
    // with y up.
    return {cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const {
    const Point corner = apply(rect.origin);
    const Point alongX{a * rect.size.width, b * rect.size.width};
    const Point alongY{c * rect.size.height, d * rect.size.height};
    // The four corners relative to the mapped origin; turning or mirroring can make any of them
    // the extreme one.
    const auto [left, right] = std::minmax({0.0f, alongX.x, alongY.x, alongX.x + alongY.x});
    const auto [bottom, top] = std::minmax({0.0f, alongX.y, alongY.y, alongX.y + alongY.y});
    return {{corner.x + left, corner.y + bottom}, {right - left, top - bottom}};
}

std::optional<Transform> Transform::inverted() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) return std::nullopt;
    const float k = 1 / determinant;
    // Scale 2 with tx = 6 has determinant 4 and inverts to scale 0.5 with tx = -3.
    return Transform{k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace engine
