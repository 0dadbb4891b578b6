/*
 * Turns the progress of an action into a fill in pixels, and that into the part of the texture a
 * sprite shows.
 */
#include "ui/actions/ShiftActions.h"

#include "engine/scene/Sprite.h"

using namespace engine;

Rect shownRect(BarPart part, Rect bar, float fill) {
    const auto [x, y] = bar.origin;
    const auto [width, height] = bar.size;
    switch (part) {
        case BarPart::ObjectX: return {{x, y}, {fill, height}};
        case BarPart::ObjectY: return {{x, height - fill}, {width, fill}};
        case BarPart::MaskX: return {{fill, y}, {width - fill, height}};
        // The mask keeps the top: of a height of 50 with 20 filled, the upper 30 remain.
        case BarPart::MaskY: return {{x, y}, {width, height - fill}};
    }
    return bar;
}

bool ShiftAction::initWithDuration(float duration, const Point& from, const Point& to, const Rect& rect, int base) {
    setDuration(duration);
    mFrom = from;
    mDelta = to - from;
    mRect = rect;
    mBase = base;
    return true;
}

void ShiftAction::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (!sprite) return;
    const Point shift = mDelta * t;
    const bool horizontal = mPart == BarPart::ObjectX || mPart == BarPart::MaskX;
    // Computed from the start point each time, so no error builds up over the frames.
    if (mPart == BarPart::MaskX || mPart == BarPart::MaskY) sprite->setPosition(mFrom + shift);
    // With a base of 10 and a distance of 80 along the bar, half way gives a fill of 50.
    sprite->setTextureRect(shownRect(mPart, mRect, static_cast<float>(mBase) + (horizontal ? shift.x : shift.y)));
}
