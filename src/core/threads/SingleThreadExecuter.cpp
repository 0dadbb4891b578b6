#include "core/threads/SingleThreadExecuter.h"

namespace {
constexpr std::chrono::milliseconds kIdleSleep{100};
}

SingleThreadExecuter::~SingleThreadExecuter() {
    shutdown();
    mThread.join();
}

ThreadResult SingleThreadExecuter::execute(ThreadTask* task) {
    // Queued first, so that a new worker does not begin with a sleep.
    assignWork(task);
    const ThreadResult result = mThread.start([this] { work(); });
    if (result == ThreadResult::NoThread) clearWork();
    return result;
}

void SingleThreadExecuter::shutdown() {
    clearWork();
    mRunning = false;
}

ThreadTask* SingleThreadExecuter::fetchWork() {
    const std::lock_guard lock(mQueueMutex);
    if (mQueue.empty()) return nullptr;
    ThreadTask* task = mQueue.front();
    mQueue.pop_front();
    return task;
}

void SingleThreadExecuter::assignWork(ThreadTask* task) {
    if (!task) return;
    const std::lock_guard lock(mQueueMutex);
    mQueue.push_back(task);
}

void SingleThreadExecuter::clearWork() {
    const std::lock_guard lock(mQueueMutex);
    mQueue.clear();
}

void SingleThreadExecuter::work() {
    while (mRunning) {
        if (ThreadTask* task = fetchWork()) {
            task->run();
        } else {
            std::this_thread::sleep_for(kIdleSleep);
        }
    }
}
