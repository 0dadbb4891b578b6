#include "core/threads/ThreadService.h"

#include "core/threads/Mutex.h"

/// One task on its way to its thread. It is all that the thread knows of the service, which may be gone by then.
class ThreadService::Handover {
public:
    explicit Handover(std::unique_ptr<ThreadTask> work) : mWork(std::move(work)) {}

    std::unique_ptr<ThreadTask> take() {
        const std::lock_guard lock(mMutex);
        return std::move(mWork);
    }

private:
    Mutex mMutex;
    std::unique_ptr<ThreadTask> mWork;
};

ThreadService::~ThreadService() { shutdown(); }

ThreadResult ThreadService::execute(std::unique_ptr<ThreadTask> task) {
    if (!task) return ThreadResult::NoTask;
    mThread.stop();
    mHandover = std::make_shared<Handover>(std::move(task));
    return mThread.start([handover = mHandover] {
        if (const auto work = handover->take()) work->run();
    });
}

void ThreadService::shutdown() {
    resetWork();
    mThread.stop();
}

std::unique_ptr<ThreadTask> ThreadService::fetchWork() { return mHandover ? mHandover->take() : nullptr; }

void ThreadService::resetWork() { fetchWork().reset(); }
