/*
 * Combines actions by turning the progress of the whole into the progress of each part. Sequences,
 * spawns and eased actions push that down through `drive`, which starts and stops the parts.
 * `RepeatForever` has no duration to divide, so it steps its action directly. Code called by a
 * part may stop or restart the whole at any moment, so the loops end as soon as `drive` returns
 * false.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

namespace engine::actions {
namespace {

using Parts = std::vector<Ref<ActionInterval>>;

Parts held(const std::vector<ActionInterval*>& actions) {
    Parts parts;
    for (ActionInterval* action : actions) {
        if (action) parts.emplace_back(action);
    }
    return parts;
}

/// An action that drives others.
class Composite : public ActionInterval {
public:
    void stop() override {
        ActionInterval::stop();
        ++mStops;
        for (const auto& part : mParts) part->stop();
    }

protected:
    explicit Composite(Parts parts) : mParts(std::move(parts)) {}

    /// Moves a part on, starting and stopping it as needed. False when code that it called has stopped or restarted
    /// this action, whose update must then go no further.
    bool drive(ActionInterval& part, float progress, float shown) {
        // A count and not a look at the target, because an action that was stopped and started
        // again has a target too.
        const unsigned stops = mStops;
        if (!part.getTarget()) part.startWithTarget(getTarget());
        part.seek(progress, shown);
        if (stops != mStops) return false;
        if (part.isDone()) part.stop();
        return true;
    }

    /// How far `part` is, `seconds` after its start, when the whole is at `t`.
    static float progressOf(const ActionInterval& part, double seconds, float t) {
        // The end of the whole finishes every part, whatever the rounding. The second test also
        // catches parts without duration, so the division below never has a zero divisor.
        if (t >= 1 || seconds >= part.getDuration()) return 1;
        return seconds > 0 ? static_cast<float>(seconds / part.getDuration()) : 0;
    }

    const Parts mParts;

private:
    unsigned mStops = 0;
};

class Sequence final : public Composite {
public:
    // Counts `mParts`, as `steps` has been moved from. Steps of 1 and 0.3 seconds in two rounds
    // make 4 steps and 2.6 seconds.
    Sequence(Parts steps, unsigned rounds) : Composite(std::move(steps)), mStepCount(mParts.size() * rounds) {
        float round = 0;
        for (const auto& step : mParts) round += step->getDuration();
        setDuration(round * static_cast<float>(rounds));
    }

    void startWithTarget(Node* target) override {
        Composite::startWithTarget(target);
        mStep = 0;
        mStepStart = 0;
    }

private:
    void update(float t) override {
        t = std::max(t, 0.0f);
        // Takes as many steps as the time covers. With steps of 1 and 0.3 seconds, at 1.15 seconds
        // the first gets progress 1 and the second 0.5. Without parts the loop never runs, so the
        // modulo is never by zero.
        while (mStep < mStepCount) {
            ActionInterval& step = *mParts[mStep % mParts.size()];
            // Easing may move time back before the start of this step, which then waits at 0, as
            // finished steps are not undone.
            const float progress = progressOf(step, std::max(0.0, t * getDuration() - mStepStart), t);
            // After a restart `mStep` is 0 again, and going on would skip the first step.
            if (!drive(step, progress, progress) || progress < 1) return;
            mStepStart += step.getDuration();
            ++mStep;
        }
    }

    const size_t mStepCount;
    size_t mStep = 0;
    double mStepStart = 0;
};

class Spawn final : public Composite {
public:
    explicit Spawn(Parts parts) : Composite(std::move(parts)) {
        for (const auto& part : mParts) setDuration(std::max(getDuration(), part->getDuration()));
    }

    void startWithTarget(Node* target) override {
        Composite::startWithTarget(target);
        // Starting all of them first lets each read its start value before another changes the
        // node. It also clears the progress left from an earlier run, which `update` would take
        // for done.
        for (const auto& part : mParts) part->startWithTarget(target);
    }

private:
    void update(float t) override {
        for (const auto& part : mParts) {
            // A finished part has been stopped and has no target, so `drive` would start it again.
            if (part->isDone()) continue;
            const float progress = progressOf(*part, std::max(t, 0.0f) * getDuration(), t);
            if (!drive(*part, progress, progress)) return;
        }
    }
};

class Eased final : public Composite {
public:
    Eased(Easing easing, ActionInterval* action) : Composite(held({action})), mEasing(easing) {
        setDuration(action->getDuration());
    }

private:
    // The part ends by real progress and not by the eased value, or a curve that overshoots 1
    // would end it early.
    void update(float t) override { drive(*mParts.front(), getProgress(), ease(mEasing, t)); }

    Easing mEasing;
};

class RepeatForever final : public Action {
public:
    explicit RepeatForever(ActionInterval* action) : mAction(action) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        mAction->startWithTarget(target);
    }

    void stop() override {
        Action::stop();
        mAction->stop();
    }

    void step(float seconds) override {
        const float duration = mAction->getDuration();
        // Taken before the step, since the restart sets the elapsed time to 0. At 0.9 of 1 second,
        // a frame of 0.25 leaves 0.15 for the next round, which keeps the rhythm.
        const float overshoot = mAction->getElapsed() + seconds - duration;
        mAction->step(seconds);
        if (!getTarget() || !mAction->isDone()) return;

        mAction->stop();
        mAction->startWithTarget(getTarget());
        // Whole rounds in a long frame are dropped: an overshoot of 2.3 with duration 1 steps by
        // 0.3. An action without duration runs once a frame and does not recurse.
        if (duration > 0 && overshoot > 0) step(std::fmod(overshoot, duration));
    }

    bool isDone() const override { return false; }

private:
    Ref<ActionInterval> mAction;
};

}  // namespace

ActionInterval* sequence(const std::vector<ActionInterval*>& steps) { return create<Sequence>(held(steps), 1); }

ActionInterval* spawn(const std::vector<ActionInterval*>& parts) { return create<Spawn>(held(parts)); }

// Zero times gives an action that is done at its first step and never touches the node.
ActionInterval* repeat(ActionInterval* action, unsigned times) {
    return action ? create<Sequence>(held({action}), times) : nullptr;
}

Action* repeatForever(ActionInterval* action) { return action ? create<RepeatForever>(action) : nullptr; }

ActionInterval* eased(Easing easing, ActionInterval* action) {
    return action ? create<Eased>(easing, action) : nullptr;
}

}  // namespace engine::actions
