#pragma once

#include <functional>
#include <thread>

enum class ThreadResult { NoThread = -1, Ok = 0, NoTask = 1 };

class ThreadState;

/// The record of one thread. What `start` and `stop` do is up to the record's state. Only its owner's thread
/// touches a record.
class ThreadBase {
public:
    using Body = std::function<void()>;

    ThreadBase();
    ~ThreadBase();

    /// Runs `body` on a new thread. Does nothing while a thread is recorded, even one that has ended.
    ThreadResult start(Body body);
    /// Forgets the thread, which runs on to its end.
    void stop();
    /// Waits for the recorded thread to end. The record stays as it is.
    void join();

private:
    friend class ThreadStateStoped;
    friend class ThreadStateRunning;

    void setState(const ThreadState& state) { mState = &state; }

    const ThreadState* mState;
    std::thread mThread;
};
