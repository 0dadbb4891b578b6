#include "core/threads/ThreadBase.h"

#include <system_error>

/// States hold no data and are never destroyed, so a record may be stopped at any point of the process's exit.
class ThreadState {
public:
    virtual ThreadResult start(ThreadBase::Body& /*body*/, ThreadBase& /*record*/) const { return ThreadResult::Ok; }
    virtual void stop(ThreadBase& /*record*/) const {}

protected:
    ~ThreadState() = default;
};

class ThreadStateStoped final : public ThreadState {
public:
    ThreadResult start(ThreadBase::Body& body, ThreadBase& record) const override;
};

class ThreadStateRunning final : public ThreadState {
public:
    void stop(ThreadBase& record) const override;
};

namespace {
constexpr ThreadStateStoped kStoped;
constexpr ThreadStateRunning kRunning;
}  // namespace

ThreadResult ThreadStateStoped::start(ThreadBase::Body& body, ThreadBase& record) const {
    try {
        record.mThread = std::thread(std::move(body));
    } catch (const std::system_error&) {
        return ThreadResult::NoThread;
    }
    record.setState(kRunning);
    return ThreadResult::Ok;
}

void ThreadStateRunning::stop(ThreadBase& record) const {
    if (record.mThread.joinable()) record.mThread.detach();
    record.setState(kStoped);
}

ThreadBase::ThreadBase() : mState(&kStoped) {}

ThreadBase::~ThreadBase() { stop(); }

ThreadResult ThreadBase::start(Body body) { return mState->start(body, *this); }

void ThreadBase::stop() { mState->stop(*this); }

void ThreadBase::join() {
    if (mThread.joinable()) mThread.join();
}
