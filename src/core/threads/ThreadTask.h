#pragma once

/// A unit of work for a worker thread.
class ThreadTask {
public:
    virtual ~ThreadTask() = default;
    virtual void run() {}
};
