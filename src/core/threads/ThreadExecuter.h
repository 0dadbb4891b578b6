#pragma once

#include <chrono>
#include <memory>

#include "core/threads/ThreadBase.h"
#include "core/threads/ThreadTask.h"

/// Runs tasks off the main thread. `Task` says who owns them: a `std::unique_ptr` hands a task over, a plain
/// pointer lends it.
template <class Task>
class ThreadExecuter {
public:
    virtual ~ThreadExecuter() = default;

    virtual ThreadResult execute(Task task) = 0;
    /// Drops what has not started. A running task is neither interrupted nor waited for.
    virtual void shutdown() = 0;
    /// Takes away the next task that has not started; null when there is none.
    virtual Task fetchWork() = 0;
};

/// Runs a task again and again off the main thread.
class ThreadSchedule {
public:
    virtual ~ThreadSchedule() = default;

    virtual ThreadResult schedule(std::unique_ptr<ThreadTask> task, std::chrono::seconds period) = 0;
    virtual void shutdown() = 0;
    /// The scheduled task, which stays the schedule's; null when there is none.
    virtual ThreadTask* fetchWork() = 0;
};
