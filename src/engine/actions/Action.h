#pragma once

#include "engine/base/Object.h"

namespace engine {

class Node;

/// Something that a node does over frames; see Node::runAction. An action serves one node at a time.
class Action : public Object {
public:
    static constexpr int kNoTag = -1;

    int getTag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }

    /// Null while the action is not running.
    Node* getTarget() const { return mTarget; }

    /// Overrides call the base, and note what the action starts from.
    virtual void startWithTarget(Node* target) { mTarget = target; }
    virtual void stop() { mTarget = nullptr; }

    virtual void step(float seconds) = 0;
    virtual bool isDone() const = 0;

private:
    Node* mTarget = nullptr;
    int mTag = kNoTag;
};

/// An action that takes a known time, which may be none.
class ActionInterval : public Action {
public:
    /// A negative duration counts as 0.
    explicit ActionInterval(float duration = 0) { setDuration(duration); }

    float getDuration() const { return mDuration; }
    /// Seconds since the start, up to the duration.
    float getElapsed() const { return mProgress * mDuration; }

    void startWithTarget(Node* target) override;
    void step(float seconds) override;
    bool isDone() const override { return mProgress >= 1; }

    /// Puts a running action at `progress` of its duration, showing it as at `shown`; easing makes the two differ.
    void seek(float progress, float shown);

protected:
    /// Shows the state at `t`: 0 is the start, and the last call has 1. Easing may overshoot in between.
    virtual void update(float t) = 0;

    void setDuration(float duration) { mDuration = duration > 0 ? duration : 0; }
    /// How much of the duration has passed, whatever the easing.
    float getProgress() const { return mProgress; }

private:
    float mDuration = 0;
    float mProgress = 0;
};

}  // namespace engine
