#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace engine {

/// Runs jobs one at a time, in order, on a thread that exists only while there are some. Nothing waits for that
/// thread, so a worker is kept in an `Immortal`, and a job owns or shares all that it touches.
class Worker {
public:
    /// False, with the job dropped, when no thread can be started.
    [[nodiscard]] bool post(std::function<void()> job);

    /// The jobs that have not begun.
    int waiting() const;

private:
    /// Empty when there is none, at which moment the thread counts as ended.
    std::function<void()> takeJob();

    mutable std::mutex mMutex;  ///< Guards everything below.
    std::deque<std::function<void()>> mJobs;
    bool mHasThread = false;
};

}  // namespace engine
