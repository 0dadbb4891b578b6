#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

/// Bars fill to the right or upward. An object is the bar itself; a mask is a sprite that covers the unfilled rest.
enum class BarPart { ObjectX, ObjectY, MaskX, MaskY };

/// What that part shows of `bar`, the texture rectangle of the whole, when `fill` pixels of it are filled.
engine::Rect shownRect(BarPart part, engine::Rect bar, float fill);

/// Fills or empties a bar by changing how much of a sprite's texture shows. On any other node it does nothing.
class ShiftAction : public engine::ActionInterval {
public:
    /// The fill starts at `base` pixels and changes by as much as lies between `from` and `to` along the bar. A mask
    /// also moves from the one to the other. Scripts' argument errors name the points and the rect const, as the
    /// script binding reads them off these signatures.
    bool initWithDuration(float duration, const engine::Point& from, const engine::Point& to, const engine::Rect& rect,
                          int base);

protected:
    explicit ShiftAction(BarPart part) : mPart(part) {}

private:
    void update(float t) final;

    BarPart mPart;
    engine::Point mFrom;
    engine::Point mDelta;
    engine::Rect mRect;
    int mBase = 0;
};

template <BarPart kPart>
class ShiftActionOf : public ShiftAction {
public:
    static ShiftActionOf* create(float duration, const engine::Point& from, const engine::Point& to,
                                 const engine::Rect& rect, int base) {
        auto* action = engine::create<ShiftActionOf>();
        action->initWithDuration(duration, from, to, rect, base);
        return action;
    }

    ShiftActionOf() : ShiftAction(kPart) {}
};

using CShiftObjectToXAction = ShiftActionOf<BarPart::ObjectX>;
using CShiftObjectToYAction = ShiftActionOf<BarPart::ObjectY>;
using CShiftMaskToXAction = ShiftActionOf<BarPart::MaskX>;
using CShiftMaskToYAction = ShiftActionOf<BarPart::MaskY>;
