#include "core/transfers/TransferQueue.h"

#include "engine/http/CurlTransfer.h"

using State = TransferTask::State;

class TransferQueue::PoolTask : public ThreadTask {
public:
    explicit PoolTask(std::shared_ptr<TransferTask> task) : mTask(std::move(task)) {}

    void run() override { mTask->mState = transfer() ? State::Done : State::Failed; }

private:
    static constexpr long kConnectSeconds = 10;
    static constexpr long kTotalSeconds = 300;

    bool transfer() {
        engine::CurlTransfer curl(mTask->mUrl);
        curl.set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl.set(CURLOPT_TIMEOUT, kTotalSeconds);
        if (mTask->mUrl.find("curlsignal") != std::string::npos) curl.set(CURLOPT_NOSIGNAL, 0L);
        return mTask->transfer(curl);
    }

    std::shared_ptr<TransferTask> mTask;
};

void TransferQueue::update() {
    if (mTasks.empty()) return;
    if (const State state = mTasks.front()->mState; state == State::Done || state == State::Failed) {
        const auto ended = std::move(mTasks.front());
        mTasks.pop_front();
        mThreads.shutdown();
        ended->finish(state == State::Done);
    }
    if (!mTasks.empty() && mTasks.front()->mState == State::Idle) startTask(mTasks.front());
}

void TransferQueue::startTask(const std::shared_ptr<TransferTask>& task) {
    task->mState = State::Running;
    if (mThreads.execute(std::make_unique<PoolTask>(task)) != ThreadResult::Ok) task->mState = State::Failed;
}
