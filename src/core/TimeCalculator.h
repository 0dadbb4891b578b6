#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/base/Weak.h"

/// Named countdowns in whole seconds. They follow the wall clock, so they run on while their page is closed or the
/// application is in the background; but time passes only in `update`, so a frame sees one moment.
class TimeCalculator : public Singleton<TimeCalculator>, public engine::Trackable {
public:
    static TimeCalculator* getInstance() { return Get(); }

    /// Takes the first reading of the clock, and shows a message box when there is none to be had.
    void init();
    void update();

    /// Starts the countdown, or starts it anew.
    void createTimeCalcultor(const std::string& name, int seconds);
    void removeTimeCalcultor(const std::string& name);
    bool hasKey(const std::string& name) const;

    /// Never below 0; -1 for a name without a countdown.
    int getTimeLeft(const std::string& name) const;
    /// False for a name without a countdown. `seconds` goes below 0 once the countdown has run out.
    bool getTimeLeft(const std::string& name, int64_t& seconds) const;

private:
    bool readClock();

    int64_t mNow = 0;
    std::map<std::string, int64_t> mDeadlines;
};
