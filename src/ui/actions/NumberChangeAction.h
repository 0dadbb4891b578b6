#pragma once

#include <string>

#include "engine/actions/Action.h"

/// Rolls the number in a bitmap-font label evenly, whatever the easing, from what it shows to a target value. On any
/// other node it does nothing.
class NumberChangeAction : public engine::ActionInterval {
public:
    /// `precision` is the number of decimals, at most 7. With none, fractions are dropped rather than rounded.
    static NumberChangeAction* create(float duration, float targetValue, int precision);

    NumberChangeAction(float duration, float targetValue, int precision);

    NumberChangeAction* copyWithZone() const;
    /// Rolls towards the same target, since the start is whatever the label shows.
    NumberChangeAction* reverse() const { return create(getDuration(), mTargetValue, mPrecision); }

    void startWithTarget(engine::Node* target) override;

private:
    void update(float t) override;
    std::string textOf(double value) const;

    float mStartValue = 0;
    float mTargetValue;
    int mPrecision;
};
