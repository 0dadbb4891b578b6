#pragma once

#include "engine/base/Geometry.h"

#include <optional>

namespace engine {

/// Maps the points that the game is laid out in to the pixels of the host's frame.
class View {
public:
    static View& instance();

    Size getFrameSize() const { return mFrameSize; }
    void setFrameSize(Size pixels) { mFrameSize = pixels; }

    /// The frame size until it is set.
    Size getDesignResolutionSize() const { return mDesignSize.value_or(mFrameSize); }
    /// The design area is scaled evenly until it leaves no border in the frame; what then sticks out is cropped on
    /// both sides alike. An empty size is ignored.
    void setDesignResolutionSize(Size points);

    /// Pixels to a point.
    float getScale() const;
    /// The part of the design area that the frame shows.
    Rect getVisibleRect() const;
    Size getVisibleSize() const { return getVisibleRect().size; }

    /// From frame pixels, counted from the top left, to world coordinates, and back.
    Point frameToWorld(Point pixel) const;
    Point worldToFrame(Point world) const;

private:
    Size mFrameSize;
    std::optional<Size> mDesignSize;
};

}  // namespace engine
