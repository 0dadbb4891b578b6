#pragma once

#include <functional>
#include <string>
#include <vector>

/// A benchmark is a function that measures and then reports its figures:
///
///     FIGURES(Checksum) {
///         const auto seconds = bestSeconds({ours, reference});
///         reportAtMost("checksum / reference", seconds[0] / seconds[1], 1.2);
///     }
///
/// Each runs in a process of its own. The program fails when a figure is short.
#define FIGURES(name)                                                           \
    static void measure##name();                                                \
    static const bool registered##name = registerFigures(#name, measure##name); \
    static void measure##name()

bool registerFigures(const char* name, void (*measure)());

/// The best time of one call of each piece of work. The pieces take turns, so that a busy machine slows all alike.
std::vector<double> bestSeconds(const std::vector<std::function<void()>>& works, int rounds = 7);

void reportAtMost(const std::string& name, double value, double limit);
void reportAtLeast(const std::string& name, double value, double limit);
/// A figure that is worth knowing and has no limit.
void report(const std::string& name, double value);
