#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "core/threads/Mutex.h"
#include "core/threads/SingleThreadExecuter.h"
#include "core/threads/ThreadTask.h"
#include "net/AsyncSocket.h"
#include "net/SocketTask.h"

/// The game's one TCP connection. A worker runs one socket task at a time; `update` collects each outcome on the
/// main thread and reports it to the `PacketManager`. Every public operation is for the main thread.
class ThreadSocket : public Singleton<ThreadSocket>, private ThreadTask {
public:
    SocketState getState() const { return mState; }

    /// Queues a connect. The caller closes the old connection first.
    void connect(const std::string& host, int port);
    /// Queues a frame. While there is no connection it waits for the next one.
    void sendPacket(std::string frame, int opcode);
    /// Takes the frames of one opcode, or all frames, out of the queue.
    void discardUnsent(std::optional<int> opcode = std::nullopt);

    /// Closes the socket and drops every task, after waiting for one that is running. Nothing when idle.
    void disconnect();
    /// Disconnects, and queues a connect to the same server. False when a connect is next or under way.
    bool reconnect();

    /// Once a frame: reports how the last task ended, and starts the next.
    void update();

private:
    using Queue = std::deque<std::unique_ptr<SocketTask>>;

    /// On the worker. It is handed this object instead of the task itself, so that `disconnect` can take back a
    /// task that has not begun.
    void run() override;

    void start(const Queue::iterator& queued);
    void startQueuedConnect();
    void startNextTask();

    /// Takes over the task that has ended and sets the next state, which the callbacks that follow may change.
    template <class Task>
    std::unique_ptr<Task> finish(SocketState next);

    std::string mHost;
    int mPort = 0;
    Queue mQueue;
    std::unique_ptr<SocketTask> mCurrent;  ///< The task last started.
    std::atomic<SocketState> mState = SOCKET_IDLE;

    Mutex mSocketLock;  ///< Held while a task runs; guards the next two.
    AsyncSocket mSocket;
    SocketTask* mNotBegun = nullptr;  ///< `mCurrent`, until the worker comes for it.

    SingleThreadExecuter mWorker;  ///< Last, so that it has stopped before the rest goes.
};
