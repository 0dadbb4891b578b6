/*
 * Runs the connection as a loop between two threads. The main thread queues tasks, and update
 * starts one at a time; the worker runs it and leaves the outcome in mState, which a later update
 * reports and clears. The queue and mCurrent belong to the main thread, while mSocketLock guards
 * the socket and the handover through mNotBegun. While idle only a connect can start, so frames
 * wait in the queue until one has succeeded.
 */
#include "net/ThreadSocket.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/base/Log.h"
#include "net/PacketManager.h"

namespace {

bool isConnect(const std::unique_ptr<SocketTask>& task) { return task->getType() == SocketTask::Type::Connect; }

SocketState stateWhileRunning(const SocketTask& task) {
    if (task.getType() == SocketTask::Type::Connect) return SOCKET_CONNECTING;
    return task.getType() == SocketTask::Type::Send ? SOCKET_SENDING : SOCKET_RECEIVING;
}

}  // namespace

void ThreadSocket::connect(const std::string& host, int port) {
    mHost = host;
    mPort = port;
    mQueue.push_back(std::make_unique<SocketConnectTask>(host, port));
}

void ThreadSocket::sendPacket(std::string frame, int opcode) {
    mQueue.push_back(std::make_unique<SocketSendTask>(std::move(frame), opcode));
}

// Only the queue is searched: a send that has been started sits in mCurrent and still goes out.
void ThreadSocket::discardUnsent(std::optional<int> opcode) {
    const auto isDiscarded = [opcode](const auto& task) {
        const auto* send = dynamic_cast<const SocketSendTask*>(task.get());
        return send && (!opcode || send->opcode() == *opcode);
    };
    mQueue.erase(std::remove_if(mQueue.begin(), mQueue.end(), isDiscarded), mQueue.end());
}

void ThreadSocket::disconnect() {
    // When idle, the queue survives, so frames that wait for the first connection are kept.
    if (mState == SOCKET_IDLE) return;

    const std::lock_guard lock(mSocketLock);
    // The worker may still come for a task that was handed over; it then finds null here and does
    // nothing.
    mNotBegun = nullptr;
    mCurrent.reset();
    mQueue.clear();
    mSocket.onClose();
    mState = SOCKET_IDLE;
    engine::log("ThreadSocket::disconnect");
}

bool ThreadSocket::reconnect() {
    const SocketState state = mState;
    if (state == SOCKET_RECONNECTING || state == SOCKET_CONNECTING) return false;
    if (!mQueue.empty() && isConnect(mQueue.front())) return false;

    disconnect();
    connect(mHost, mPort);
    // Set last, because disconnect leaves the state idle. From here a second reconnect is refused.
    mState = SOCKET_RECONNECTING;
    return true;
}

// The cast is unchecked: the caller names the task type that belongs to the state it has just
// tested.
template <class Task>
std::unique_ptr<Task> ThreadSocket::finish(SocketState next) {
    mState = next;
    return std::unique_ptr<Task>(static_cast<Task*>(mCurrent.release()));
}

void ThreadSocket::update() {
    PacketManager& manager = *PacketManager::Get();
    if (mState == SOCKET_CONNECT_FAILED) {
        const auto task = finish<SocketConnectTask>(SOCKET_IDLE);
        manager._boardcastConnectionFailed(task->host(), task->port());
    }
    if (mState == SOCKET_IDLE || mState == SOCKET_RECONNECTING) {
        startQueuedConnect();
        return;
    }
    if (mState == SOCKET_SEND_FAILED) manager._boardcastSendFailed(finish<SocketSendTask>(SOCKET_CONNECTED)->opcode());
    if (mState == SOCKET_RECEIVED) {
        // The local task keeps the received bytes alive while handlers run, even if one of them
        // disconnects. The tests below read mState afresh for the same reason.
        const auto task = finish<SocketReceiveTask>(SOCKET_CONNECTED);
        manager._onReceivedPacket(task->received());
    }
    if (mState == SOCKET_PEER_CLOSED) {
        finish<SocketReceiveTask>(SOCKET_CONNECTED);
        manager._boardcastReceiveFailed();
    }
    if (mState == SOCKET_CONNECTED) startNextTask();
}

void ThreadSocket::startQueuedConnect() {
    // The connect may stand behind frames: from send, send, connect it is taken out first, and
    // both sends follow once connected.
    const auto found = std::find_if(mQueue.begin(), mQueue.end(), isConnect);
    if (found != mQueue.end()) start(found);
}

// An empty queue gets a receive, which starts at the next update. Connects at the front are
// dropped while something follows them, so connect, send leaves the send.
void ThreadSocket::startNextTask() {
    mCurrent.reset();
    if (mQueue.empty()) {
        mQueue.push_back(std::make_unique<SocketReceiveTask>());
        return;
    }
    while (mQueue.size() > 1 && isConnect(mQueue.front())) mQueue.pop_front();
    start(mQueue.begin());
}

void ThreadSocket::start(const Queue::iterator& queued) {
    mCurrent = std::move(*queued);
    mQueue.erase(queued);
    if (isConnect(mCurrent)) PacketManager::Get()->_onConnecting();

    // Held until both fields are set. Otherwise the worker could find no task, or its outcome
    // could be overwritten by the running state.
    const std::lock_guard lock(mSocketLock);
    // Only the first task has to start the worker's thread, and that task is a connect.
    if (mWorker.execute(this) == ThreadResult::NoThread) {
        mState = SOCKET_CONNECT_FAILED;
        return;
    }
    mNotBegun = mCurrent.get();
    mState = stateWhileRunning(*mCurrent);
}

void ThreadSocket::run() {
    const std::lock_guard lock(mSocketLock);
    if (SocketTask* task = std::exchange(mNotBegun, nullptr)) mState = task->run(mSocket);
}
