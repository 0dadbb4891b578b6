/*
 * Animates the number in a bitmap-font label. startWithTarget() reads the start value from the
 * label's text, and update() writes the value for the current progress. Without a duration the
 * target is written at the start and update() does nothing.
 */
#include "ui/actions/NumberChangeAction.h"

#include <algorithm>
#include <cmath>

#include "core/text/StringConverter.h"
#include "engine/base/Format.h"
#include "engine/text/LabelBMFont.h"

using namespace engine;

namespace {

constexpr int kMaxPrecision = 7;
constexpr double kLargestWithDecimals = 1e20;

}  // namespace

NumberChangeAction* NumberChangeAction::create(float duration, float targetValue, int precision) {
    return engine::create<NumberChangeAction>(duration, targetValue, precision);
}

// A precision of 9 becomes 7, and -1 becomes 0.
NumberChangeAction::NumberChangeAction(float duration, float targetValue, int precision)
    : ActionInterval(duration), mTargetValue(targetValue), mPrecision(std::clamp(precision, 0, kMaxPrecision)) {}

NumberChangeAction* NumberChangeAction::copyWithZone() const {
    NumberChangeAction* copy = create(getDuration(), mTargetValue, mPrecision);
    copy->mStartValue = mStartValue;
    return copy;
}

void NumberChangeAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mStartValue = 0;
    auto* label = dynamic_cast<LabelBMFont*>(target);
    if (!label) return;
    if (getDuration() > 0) {
        mStartValue = StringConverter::parseReal(label->getString());
    } else {
        label->setString(textOf(mTargetValue));
    }
}

void NumberChangeAction::update(float /*t*/) {
    auto* label = dynamic_cast<LabelBMFont*>(getTarget());
    if (!label || getDuration() <= 0) return;
    // Measured back from the target, so full progress leaves 0 and shows the target exactly. From
    // 10 to 20 at progress 0.25, 7.5 remains and the value is 12.5, shown as "12" without
    // decimals.
    const double remaining = (static_cast<double>(mTargetValue) - mStartValue) * (1 - getProgress());
    label->setString(textOf(mTargetValue - remaining));
}

std::string NumberChangeAction::textOf(double value) const {
    // Adding 0 turns the "-0" of a small negative value into "0".
    if (mPrecision == 0) return format("%.0f", std::trunc(value) + 0.0);
    // The cap bounds the length of the text: 1e25 with 2 decimals is shown as 1e20 written out.
    // Only large positive values are cut.
    return format("%.*f", mPrecision, std::min(value, kLargestWithDecimals));
}
