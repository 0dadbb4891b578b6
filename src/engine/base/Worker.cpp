/*
 * Queues jobs and starts a detached thread when a job is posted while none runs; the thread takes
 * jobs from the front until the queue is empty.
 */
#include "engine/base/Worker.h"

#include <system_error>
#include <thread>

namespace engine {

bool Worker::post(std::function<void()> job) {
    const std::lock_guard lock(mMutex);
    if (!mHasThread) {
        try {
            // The new thread's first takeJob waits for the mutex held here, so it finds the job
            // already queued.
            std::thread([this] {
                while (const auto next = takeJob()) next();
            }).detach();
        } catch (const std::system_error&) {
            return false;
        }
        mHasThread = true;
    }
    mJobs.push_back(std::move(job));
    return true;
}

int Worker::waiting() const {
    const std::lock_guard lock(mMutex);
    return static_cast<int>(mJobs.size());
}

std::function<void()> Worker::takeJob() {
    const std::lock_guard lock(mMutex);
    // Decided under the lock, so a job posted as the thread gives up starts a new thread and is
    // not stranded.
    mHasThread = !mJobs.empty();
    if (!mHasThread) return nullptr;
    auto job = std::move(mJobs.front());
    mJobs.pop_front();
    return job;
}

}  // namespace engine
