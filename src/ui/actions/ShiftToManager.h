#pragma once

#include "ui/actions/ShiftActions.h"

namespace engine {
class Sprite;
}

/// Sets and animates bars by how full they are. `rect` is the texture rectangle of the whole bar, and `position` is
/// where the mask of an empty one lies. A ratio outside 0 to 1, or a missing sprite, gives false or null. The actions
/// are for the caller to run.
///
/// The rects are taken by value because the script binding reads a parameter's constness off the signature, and
/// scripts' argument errors name these a plain `Rect`.
class ShiftToManager {
public:
    /// Shows the right end of the picture, where the action shows the left.
    static bool ExpSetObjectXPos(engine::Sprite* sprite, engine::Rect rect, float ratio);
    static bool ExpSetObjectYPos(engine::Sprite* sprite, engine::Rect rect, float ratio);
    static bool ExpSetMaskYPos(engine::Sprite* sprite, engine::Rect rect, engine::Point position, float ratio);

    static CShiftObjectToXAction* ExpShiftObjectToXPos(float duration, engine::Rect rect, engine::Sprite* sprite,
                                                       float fromRatio, float toRatio);
    static CShiftObjectToYAction* ExpShiftObjectToYPos(float duration, engine::Rect rect, engine::Sprite* sprite,
                                                       float fromRatio, float toRatio);
    static CShiftMaskToYAction* ExpShiftMaskToYPos(float duration, engine::Rect rect, engine::Point position,
                                                   float fromRatio, float toRatio);
};
