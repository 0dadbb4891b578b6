/*
 * Runs callbacks in order of priority at each update(). The scheduler and the ScheduledCall share
 * an entry, and the handle acts on it through its flags alone. New calls wait in mNewEntries for
 * the next update(), and cancelled ones are erased after the loop, so mEntries keeps still while
 * callbacks run.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Immortal.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace engine {

struct Scheduler::Entry {
    Callback callback;
    int priority = 0;
    // Atomic because other threads may pause a call. The plain `cancelled` leaves cancelling to
    // the thread that runs update().
    std::atomic<bool> paused{false};
    bool cancelled = false;
};

Scheduler& Scheduler::instance() {
    static Immortal<Scheduler> scheduler;
    return *scheduler;
}

ScheduledCall Scheduler::everyFrame(Callback callback, int priority) {
    auto entry = std::make_shared<Entry>();
    entry->callback = std::move(callback);
    entry->priority = priority;
    mNewEntries.push_back(entry);
    return ScheduledCall(std::move(entry));
}

void Scheduler::update(float seconds) {
    admitNewEntries();
    for (const auto& entry : mEntries) {
        // The flags are read just before the call, so a callback can still stop a later one in the
        // same frame.
        if (!entry->cancelled && !entry->paused) entry->callback(seconds);
    }
    const auto isCancelled = [](const auto& entry) { return entry->cancelled; };
    mEntries.erase(std::remove_if(mEntries.begin(), mEntries.end(), isCancelled), mEntries.end());
}

void Scheduler::admitNewEntries() {
    if (mNewEntries.empty()) return;
    const auto byPriority = [](const auto& a, const auto& b) { return a->priority < b->priority; };
    std::stable_sort(mNewEntries.begin(), mNewEntries.end(), byPriority);
    const auto firstNew = mEntries.insert(mEntries.end(), mNewEntries.begin(), mNewEntries.end());
    // Both steps are stable, and older entries win ties: old priorities 0, 5 and new ones 5, 0
    // give old 0, new 0, old 5, new 5.
    std::inplace_merge(mEntries.begin(), firstNew, mEntries.end(), byPriority);
    mNewEntries.clear();
}

ScheduledCall& ScheduledCall::operator=(ScheduledCall&& other) noexcept {
    if (this != &other) {
        // Without this the call held so far would go on running with no handle left to stop it.
        cancel();
        mEntry = std::move(other.mEntry);
    }
    return *this;
}

void ScheduledCall::cancel() {
    // The callback may be running, so the scheduler is the one to let go of it.
    if (const auto entry = std::exchange(mEntry, nullptr)) entry->cancelled = true;
}

void ScheduledCall::setPaused(bool paused) {
    if (mEntry) mEntry->paused = paused;
}

}  // namespace engine
