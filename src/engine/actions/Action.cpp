#include "engine/actions/Action.h"

namespace engine {
namespace {

/// Frame times that should add up to the duration may miss it by rounding; that is not worth another frame.
constexpr float kRoundingSeconds = 1e-4f;

}  // namespace

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    mProgress = 0;
}

void ActionInterval::step(float seconds) {
    const float elapsed = getElapsed() + seconds;
    const float progress = elapsed + kRoundingSeconds >= mDuration ? 1 : elapsed / mDuration;
    seek(progress, progress);
}

void ActionInterval::seek(float progress, float shown) {
    mProgress = progress;
    // A script may use one action in two places, and stop it in one of them.
    if (getTarget()) update(shown);
}

}  // namespace engine
