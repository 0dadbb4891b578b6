#include "core/threads/ThreadTimer.h"

#include <atomic>

#include "core/threads/Mutex.h"

/// What the timer shares with its thread, which may sleep on after the timer is gone.
struct ThreadTimer::Repetition {
    using Clock = std::chrono::steady_clock;

    void tick() {
        const auto now = Clock::now();
        if (now - lastTick < period) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            return;
        }
        lastTick = now;
        const std::lock_guard lock(mutex);
        if (work) work->run();
    }

    Mutex mutex;
    std::unique_ptr<ThreadTask> work;
    std::chrono::seconds period{};
    Clock::time_point lastTick = Clock::now();
    /// Read without the mutex: a task that never pauses would otherwise keep `shutdown` from getting it.
    std::atomic<bool> ended{false};
};

ThreadTimer::~ThreadTimer() { shutdown(); }

ThreadResult ThreadTimer::schedule(std::unique_ptr<ThreadTask> task, std::chrono::seconds period) {
    if (!task) return ThreadResult::NoTask;
    shutdown();
    mRepetition = std::make_shared<Repetition>();
    mRepetition->work = std::move(task);
    mRepetition->period = period;
    return mThread.start([repetition = mRepetition] {
        while (!repetition->ended) repetition->tick();
    });
}

void ThreadTimer::shutdown() {
    if (const auto repetition = std::move(mRepetition)) {
        repetition->ended = true;
        const std::lock_guard lock(repetition->mutex);
        repetition->work.reset();
    }
    mThread.stop();
}

ThreadTask* ThreadTimer::fetchWork() { return mRepetition ? mRepetition->work.get() : nullptr; }
