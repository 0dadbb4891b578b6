#pragma once

#include <ctime>

/// Processor time, in clock ticks, for the log lines of the costlier effects.
class Stopwatch {
public:
    int start() const { return static_cast<int>(mStart); }
    int ticks() const { return static_cast<int>(std::clock() - mStart); }

private:
    std::clock_t mStart = std::clock();
};
