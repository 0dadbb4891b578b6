/*
 * Keeps named deadlines in seconds of the system clock and tells how far each lies from the last
 * reading. `createTimeCalcultor` counts from that stored reading, not from the moment of the call,
 * so `init` or `update` must have run first.
 */
#include "core/TimeCalculator.h"

#include <sys/time.h>

#include <algorithm>
#include <climits>

#include "core/Language.h"

void TimeCalculator::init() {
    if (!readClock()) showTitledMessageBox("Error in gettimeofday");
}

void TimeCalculator::update() { readClock(); }

// A failed reading leaves `mNow` as it was, so the countdowns stand still rather than jump.
bool TimeCalculator::readClock() {
    timeval time{};
    if (::gettimeofday(&time, nullptr) != 0) return false;
    mNow = time.tv_sec;
    return true;
}

void TimeCalculator::createTimeCalcultor(const std::string& name, int seconds) { mDeadlines[name] = mNow + seconds; }

void TimeCalculator::removeTimeCalcultor(const std::string& name) { mDeadlines.erase(name); }

bool TimeCalculator::hasKey(const std::string& name) const { return mDeadlines.count(name) != 0; }

int TimeCalculator::getTimeLeft(const std::string& name) const {
    int64_t seconds = 0;
    // A deadline 5 seconds past gives -5 in the other overload but 0 here, which keeps -1 free for
    // a missing name.
    return getTimeLeft(name, seconds) ? static_cast<int>(std::clamp<int64_t>(seconds, 0, INT_MAX)) : -1;
}

bool TimeCalculator::getTimeLeft(const std::string& name, int64_t& seconds) const {
    const auto deadline = mDeadlines.find(name);
    if (deadline == mDeadlines.end()) return false;
    seconds = deadline->second - mNow;
    return true;
}
