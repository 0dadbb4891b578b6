#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Transform.h"

namespace engine {

/// A corner as the shaders get it.
struct Vertex {
    float x = 0, y = 0, z = 0;
    Color4B color;  ///< Multiplied by its alpha already, as texture colours are.
    float u = 0, v = 0;
};

/// The unit of all drawing.
struct Quad {
    Vertex bottomLeft, bottomRight, topLeft, topRight;

    /// A quad over `bounds` (points, y up) that shows `region` of a texture (fractions of its size, y down).
    static Quad over(const Rect& bounds, const Rect& region, Color4B color);

    void setColor(Color4B color) { bottomLeft.color = bottomRight.color = topLeft.color = topRight.color = color; }

    void transform(const Transform& map) {
        for (Vertex* corner : {&bottomLeft, &bottomRight, &topLeft, &topRight}) {
            const Point moved = map.apply(Point{corner->x, corner->y});
            corner->x = moved.x;
            corner->y = moved.y;
        }
    }
};

/// The colour with its channels multiplied by its alpha.
Color4B premultiplied(Color4B color);
/// The same for channels from 0 to 1; values beyond are clamped.
Color4B premultiplied(Color4F color);

}  // namespace engine
