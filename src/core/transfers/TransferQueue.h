#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/threads/ThreadService.h"
#include "engine/http/CurlLibrary.h"

namespace engine {
class CurlTransfer;
}

/// A download or an upload: what to do on the worker, and what on the main thread afterwards.
class TransferTask {
public:
    enum class State { Idle = 0, Done = 1, Running = 2, Failed = 3 };

    explicit TransferTask(std::string url) : mUrl(std::move(url)) {}
    virtual ~TransferTask() = default;

protected:
    /// On the worker, with the address and the time-outs set. It may touch nothing but the task itself.
    virtual bool transfer(engine::CurlTransfer& curl) = 0;

    /// On the main thread, once the worker is through with the task.
    virtual void finish(bool transferred) = 0;

    const std::string mUrl;

private:
    friend class TransferQueue;

    std::atomic<State> mState = State::Idle;
};

/// Runs transfers one at a time, in order, each on a new thread. Nothing ever waits for that thread.
class TransferQueue {
public:
    void push(std::shared_ptr<TransferTask> task) { mTasks.push_back(std::move(task)); }

    /// Finishes the running transfer if it has ended, then starts the next.
    void update();

    /// Lets libcurl start afresh, unless a transfer is using it.
    void restartLibrary() { mLibrary.emplace(); }

private:
    class PoolTask;

    void startTask(const std::shared_ptr<TransferTask>& task);

    std::optional<engine::CurlLibrary> mLibrary{std::in_place};
    /// Only the first may be under way.
    std::deque<std::shared_ptr<TransferTask>> mTasks;
    ThreadService mThreads;
};
