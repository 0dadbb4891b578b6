#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger on the screen, in world coordinates.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;
};

}  // namespace engine
