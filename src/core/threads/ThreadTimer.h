#pragma once

#include "core/threads/ThreadExecuter.h"

/// Runs one task on a thread of its own each time a period has elapsed, looking at the clock once a second.
/// With a period of 0 the task runs without a pause.
class ThreadTimer final : public ThreadSchedule {
public:
    ~ThreadTimer() override;

    /// Replaces whatever was scheduled.
    ThreadResult schedule(std::unique_ptr<ThreadTask> task, std::chrono::seconds period) override;
    /// Deletes the task, after the run that is under way.
    void shutdown() override;
    ThreadTask* fetchWork() override;

private:
    struct Repetition;

    std::shared_ptr<Repetition> mRepetition;
    ThreadBase mThread;
};
