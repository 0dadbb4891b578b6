#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class ScheduledCall;

/// Calls functions as frames pass. A callback may schedule and cancel any call, its own included; a call scheduled
/// during a frame first runs in the next.
class Scheduler {
public:
    /// Gets the length of the frame in seconds.
    using Callback = std::function<void(float)>;

    /// The scheduler that the director ticks.
    static Scheduler& instance();

    /// Lower priorities run first, equal ones in the order they were scheduled.
    [[nodiscard]] ScheduledCall everyFrame(Callback callback, int priority = 0);

    void update(float seconds);

private:
    friend class ScheduledCall;
    struct Entry;

    void admitNewEntries();

    std::vector<std::shared_ptr<Entry>> mEntries;
    std::vector<std::shared_ptr<Entry>> mNewEntries;
};

/// Keeps a call scheduled until it is cancelled, assigned to or destroyed.
class ScheduledCall {
public:
    ScheduledCall() = default;
    ScheduledCall(ScheduledCall&&) noexcept = default;
    ScheduledCall& operator=(ScheduledCall&& other) noexcept;
    ~ScheduledCall() { cancel(); }

    explicit operator bool() const { return mEntry != nullptr; }

    void cancel();
    /// Time stands still for a paused call. Any thread may pause and resume it.
    void setPaused(bool paused);

private:
    friend class Scheduler;

    explicit ScheduledCall(std::shared_ptr<Scheduler::Entry> entry) : mEntry(std::move(entry)) {}

    std::shared_ptr<Scheduler::Entry> mEntry;
};

}  // namespace engine
