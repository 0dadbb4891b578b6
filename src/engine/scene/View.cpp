/*
 * Converts between frame pixels, whose y runs down, and world points, whose y runs up. The scale
 * and the visible rectangle are derived from the two stored sizes on each call, so a new size
 * counts at once.
 */
#include "engine/scene/View.h"

#include <algorithm>

namespace engine {

View& View::instance() {
    static View view;
    return view;
}

void View::setDesignResolutionSize(Size points) {
    if (points.width > 0 && points.height > 0) mDesignSize = points;
}

float View::getScale() const {
    if (!mDesignSize || mFrameSize.width <= 0) return 1;
    // The larger ratio fills the frame. A 400 by 200 design in an 800 by 800 frame gives max(2, 4)
    // = 4, so 200 by 200 points are visible, from x = 100, and pixel {0, 0} is world {100, 200}.
    return std::max(mFrameSize.width / mDesignSize->width, mFrameSize.height / mDesignSize->height);
}

Rect View::getVisibleRect() const {
    const Size design = getDesignResolutionSize();
    const Size visible{mFrameSize.width / getScale(), mFrameSize.height / getScale()};
    return {{(design.width - visible.width) / 2, (design.height - visible.height) / 2}, visible};
}

Point View::frameToWorld(Point pixel) const {
    const Rect visible = getVisibleRect();
    return {visible.minX() + pixel.x / getScale(), visible.maxY() - pixel.y / getScale()};
}

Point View::worldToFrame(Point world) const {
    const Rect visible = getVisibleRect();
    return {(world.x - visible.minX()) * getScale(), (visible.maxY() - world.y) * getScale()};
}

}  // namespace engine
