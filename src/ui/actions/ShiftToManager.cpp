/*
 * Turns a fill ratio into the part of a bar's texture that shows, either at once on a sprite or as
 * an action that runs between two ratios. The setters change the sprite directly, while the shift
 * functions read at most its position and hand back a new action. Ratios are checked before
 * anything is changed or created.
 */
#include "ui/actions/ShiftToManager.h"

#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr Point kRight{1, 0};
constexpr Point kUp{0, 1};

// NaN fails both comparisons, so it is refused like a number out of range.
bool isRatio(float value) { return value >= 0 && value <= 1; }

template <class Shift>
Shift* shiftAlong(Point direction, float duration, const Rect& rect, Point origin, float fromRatio, float toRatio) {
    if (!isRatio(fromRatio) || !isRatio(toRatio)) return nullptr;
    // The ratios are shares of the side that the bar moves along. For a width of 200, an origin of
    // (10, 0) and ratios 0.25 to 0.75, `from` is 50 and `to` is 150, so the action runs from (60,
    // 0) to (160, 0).
    const float length = direction == kRight ? rect.size.width : rect.size.height;
    const float from = fromRatio * length;
    const float to = toRatio * length;
    return Shift::create(duration, origin + direction * from, origin + direction * to, rect, static_cast<int>(from));
}

}  // namespace

bool ShiftToManager::ExpSetObjectXPos(Sprite* sprite, Rect rect, float ratio) {
    if (!sprite || !isRatio(ratio)) return false;
    const float fill = ratio * rect.size.width;
    // The left edge moves back as the fill grows: at 0.25 of a width of 200, the part starts at
    // 150 and is 50 wide.
    sprite->setTextureRect({{rect.size.width - fill, rect.origin.y}, {fill, rect.size.height}});
    return true;
}

bool ShiftToManager::ExpSetObjectYPos(Sprite* sprite, Rect rect, float ratio) {
    if (!sprite || !isRatio(ratio)) return false;
    sprite->setTextureRect(shownRect(BarPart::ObjectY, rect, ratio * rect.size.height));
    return true;
}

bool ShiftToManager::ExpSetMaskYPos(Sprite* sprite, Rect rect, Point position, float ratio) {
    if (!sprite || !isRatio(ratio)) return false;
    const float fill = ratio * rect.size.height;
    // Counted from the given position and not from the sprite's own, so that repeated calls do not
    // add up.
    sprite->setPositionY(position.y + fill);
    sprite->setTextureRect(shownRect(BarPart::MaskY, rect, fill));
    return true;
}

CShiftObjectToXAction* ShiftToManager::ExpShiftObjectToXPos(float duration, Rect rect, Sprite* sprite, float fromRatio,
                                                            float toRatio) {
    if (!sprite) return nullptr;
    // Where the sprite is at this moment counts as ratio 0, so an action made after the sprite has
    // moved runs from the new place.
    return shiftAlong<CShiftObjectToXAction>(kRight, duration, rect, sprite->getPosition(), fromRatio, toRatio);
}

CShiftObjectToYAction* ShiftToManager::ExpShiftObjectToYPos(float duration, Rect rect, Sprite* sprite, float fromRatio,
                                                            float toRatio) {
    if (!sprite) return nullptr;
    return shiftAlong<CShiftObjectToYAction>(kUp, duration, rect, sprite->getPosition(), fromRatio, toRatio);
}

CShiftMaskToYAction* ShiftToManager::ExpShiftMaskToYPos(float duration, Rect rect, Point position, float fromRatio,
                                                        float toRatio) {
    return shiftAlong<CShiftMaskToYAction>(kUp, duration, rect, position, fromRatio, toRatio);
}
