#pragma once

#include "engine/base/Geometry.h"

#include <optional>

namespace engine {

/// An affine map of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, turns clockwise, then moves the origin to `position`.
    static Transform placing(Point position, float degrees, float scaleX, float scaleY);

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The upright rectangle around the image of `rect`.
    Rect apply(const Rect& rect) const;

    /// Nothing for a map that flattens the plane, as a scale of 0 does.
    std::optional<Transform> inverted() const;
};

/// The map that applies `inner` first, then `outer`.
inline Transform operator*(const Transform& outer, const Transform& inner) {
    const Point origin = outer.apply(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

}  // namespace engine
