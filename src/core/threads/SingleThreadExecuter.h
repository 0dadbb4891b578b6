#pragma once

#include <atomic>
#include <deque>

#include "core/threads/Mutex.h"
#include "core/threads/ThreadExecuter.h"

/// One worker that runs lent tasks in the order they came. An idle worker looks for work every 100 ms.
/// It cannot be used again after `shutdown`.
class SingleThreadExecuter final : public ThreadExecuter<ThreadTask*> {
public:
    /// Waits for the running task, so an owner declares its executer after the tasks and what they touch.
    ~SingleThreadExecuter() override;

    /// Queues the task and starts the worker if need be. When no thread can be started the task is not kept.
    ThreadResult execute(ThreadTask* task) override;
    void shutdown() override;
    ThreadTask* fetchWork() override;

    /// Queues the task without starting the worker.
    void assignWork(ThreadTask* task);
    void clearWork();

private:
    void work();

    Mutex mQueueMutex;
    std::deque<ThreadTask*> mQueue;
    std::atomic<bool> mRunning{true};
    ThreadBase mThread;
};
