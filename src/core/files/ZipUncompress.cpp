/*
 * Unpacks archives on a worker thread and reports to Lua handlers from the frame loop.
 * `uncompressTo` posts a request and adds it to the list of jobs; the worker queues messages in
 * the request, and `deliverMessages` passes on those of the front job. Handlers therefore hear of
 * one job at a time, in the order in which the jobs were added.
 */
#include "core/files/ZipUncompress.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Worker.h"

namespace {

engine::Immortal<engine::Worker> gWorker;

// `count` is the number of entries for Begin and of entries done for Update; `path` is set for
// Update alone.
struct UMessage {
    enum class Kind { Begin = 0, Update = 1, End = 2, Error = 3 };

    Kind kind;
    int count = 0;
    std::string path = {};

    bool isLast() const { return kind == Kind::End || kind == Kind::Error; }

    void deliverTo(const engine::LuaHandler& handler) const {
        switch (kind) {
            case Kind::Begin: handler.call({"begin", count}); break;
            case Kind::Update: handler.call({"update", count, path}); break;
            case Kind::End: handler.call({"end"}); break;
            case Kind::Error: handler.call({"error"}); break;
        }
    }
};

}  // namespace

/// What the two threads share of one job.
class ZipUncompress::UncompressRequest {
public:
    UncompressRequest(std::string directory, std::string zipPath)
        : mDirectory(std::move(directory)), mZipPath(std::move(zipPath)) {}

    /// True for the first caller only: the worker, which then runs the job, or the main thread, which drops it.
    bool claim() { return !mClaimed.exchange(true); }

    void run() {
        // The job may have been dropped by `destroyAll`. The posted function shares ownership of
        // the request, so that is still alive here.
        if (!claim()) return;
        const ZipProgress progress{[this](int count) {
                                       sendMessage({UMessage::Kind::Begin, count});
                                   },
                                   [this](int done, const std::string& path) {
                                       sendMessage({UMessage::Kind::Update, done, path});
                                   }};
        // Sent only after `unpackZip` has returned, so it is the job's last message.
        sendMessage({unpackZip(mZipPath, mDirectory, progress) ? UMessage::Kind::End : UMessage::Kind::Error});
    }

    void sendMessage(UMessage message) {
        const std::lock_guard lock(mMutex);
        mMessages.push_back(std::move(message));
    }

    std::vector<UMessage> takeMessages() {
        const std::lock_guard lock(mMutex);
        // Taking the whole list at once frees the lock before a handler runs.
        return std::exchange(mMessages, {});
    }

private:
    const std::string mDirectory;
    const std::string mZipPath;
    std::atomic<bool> mClaimed = false;
    std::mutex mMutex;
    std::vector<UMessage> mMessages;
};

void ZipUncompress::uncompressTo(const std::string& directory, const std::string& zipPath, engine::LuaHandler handler) {
    const auto request = std::make_shared<UncompressRequest>(directory, zipPath);
    // A job that could not be posted gets its error here; without one it would stay at the front
    // and hold up the jobs behind it.
    if (!gWorker->post([request] { request->run(); }) && request->claim())
        request->sendMessage({UMessage::Kind::Error});
    mJobs.push_back({request, std::move(handler)});
    if (!mDelivery) mDelivery = engine::Scheduler::instance().everyFrame([this](float) { deliverMessages(); });
}

// Drops jobs from the newest back and stops at the first that is already claimed, whose messages
// are still delivered.
void ZipUncompress::destroyAll() {
    while (!mJobs.empty() && mJobs.back().request->claim()) mJobs.pop_back();
}

void ZipUncompress::deliverMessages() {
    if (mJobs.empty()) return mDelivery.cancel();
    // Turns away a nested call made while a handler runs, which could deliver later messages
    // before the current ones are finished.
    if (std::exchange(mDelivering, true)) return;
    for (const UMessage& message : mJobs.front().request->takeMessages()) {
        message.deliverTo(mJobs.front().handler);
        // Nothing follows a job's last message, so the loop ends here and the next job waits for
        // the next call. A job with messages is already claimed, so a handler that calls
        // `destroyAll` cannot remove it from the front.
        if (message.isLast()) mJobs.pop_front();
    }
    mDelivering = false;
}
