/*
 * Runs the registered benchmarks, each in a forked child, and turns their figures into an exit
 * status. Static initialisers fill the registry before main, which then goes through it in order
 * of name. In the child, each figure printed may set a flag, and the child's exit status carries
 * that flag back to the parent.
 */
#include "support/Figures.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>

#include "engine/base/Format.h"

namespace {

constexpr double kSecondsPerRound = 0.1;

bool gShort = false;

std::map<std::string, void (*)()>& registry() {
    // A local static is built on first use, so files may register from their static initialisers
    // in whatever order those run.
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

/// Keeps the shortest time of each piece of work, and prints nothing.
struct BestTimes : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The index follows the order of registration, which is the order of the works in
            // bestSeconds.
            double& best = seconds.at(run.family_index);
            // The accumulated time covers all iterations of a run: 0.5 s over 100 iterations is 5
            // ms.
            best = std::min(best, run.real_accumulated_time / static_cast<double>(run.iterations));
        }
    }

    std::vector<double> seconds;
};

void printFigure(const std::string& name, double value, const std::string& limit, bool met) {
    std::printf("%-64s %12.4g  %-12s %s\n", name.c_str(), value, limit.c_str(), met ? "ok" : "SHORT");
    // Figures already printed then survive if the process dies later.
    std::fflush(stdout);
    gShort |= !met;
}

bool passesInOwnProcess(const std::string& name, void (*measure)()) {
    const pid_t child = ::fork();
    if (child == 0) {
        measure();
        std::exit(gShort ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    // False if the fork failed or a signal ended the child, as happens when an exception leaves
    // measure and the program aborts.
    const bool ended = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status);
    if (!ended) std::fprintf(stderr, "%s did not run to its end\n", name.c_str());
    return ended && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

// A second benchmark of the same name is not added, and the result is then false.
bool registerFigures(const char* name, void (*measure)()) { return registry().emplace(name, measure).second; }

std::vector<double> bestSeconds(const std::vector<std::function<void()>>& works, int rounds) {
    for (const auto& work : works) {
        const auto repeat = [&work](benchmark::State& state) {
            while (state.KeepRunning()) work();
        };
        benchmark::RegisterBenchmark("work", repeat)->UseRealTime()->MinTime(kSecondsPerRound);
    }
    BestTimes best;
    best.seconds.assign(works.size(), std::numeric_limits<double>::infinity());
    // Each round runs every work once, for at least 0.1 s. Two works over 7 rounds thus take 1.4 s
    // or more.
    for (int round = 0; round < rounds; ++round) benchmark::RunSpecifiedBenchmarks(&best, "work");
    // The next call must start with an empty list, or its indices would not match its works.
    benchmark::ClearRegisteredBenchmarks();
    return best.seconds;
}

void reportAtMost(const std::string& name, double value, double limit) {
    // A NaN fails this comparison and so counts as short.
    printFigure(name, value, engine::format("<= %g", limit), value <= limit);
}

void reportAtLeast(const std::string& name, double value, double limit) {
    printFigure(name, value, engine::format(">= %g", limit), value >= limit);
}

void report(const std::string& name, double value) { printFigure(name, value, "-", true); }

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bool passed = true;
    // Unlike &&, this operator still runs the remaining benchmarks after one has failed.
    for (const auto& [name, measure] : registry()) passed &= passesInOwnProcess(name, measure);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
