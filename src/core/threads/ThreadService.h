#pragma once

#include "core/threads/ThreadExecuter.h"

/// Runs each task on a fresh thread, which deletes it afterwards. Meant for long transfers, one at a time.
/// Nothing waits for that thread, so a task must own or share whatever it touches.
class ThreadService final : public ThreadExecuter<std::unique_ptr<ThreadTask>> {
public:
    ~ThreadService() override;

    ThreadResult execute(std::unique_ptr<ThreadTask> task) override;
    void shutdown() override;
    std::unique_ptr<ThreadTask> fetchWork() override;
    /// Deletes the task that its thread has not taken yet.
    void resetWork();

private:
    class Handover;

    std::shared_ptr<Handover> mHandover;
    ThreadBase mThread;
};
