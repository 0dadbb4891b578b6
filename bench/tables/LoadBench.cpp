/*
 * Measures how fast the disciple table loads, against a bare stream loop over the same text and
 * against a table a tenth of its size. The texts are generated beforehand and are not part of the
 * times. Each measurement forks a child that does the work once and sends its processor time back
 * through a pipe. The three works take turns over nine rounds, and the shortest time of each
 * counts.
 */
#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include <cmath>
#include <ctime>
#include <sstream>
#include <stdexcept>

#include "engine/base/Handle.h"
#include "engine/files/FileUtils.h"
#include "support/Figures.h"
#include "support/Sandbox.h"
#include "tables/DiscipleTables.h"

namespace {

constexpr int kColumns = 44;
constexpr int kRounds = 9;

bool isText(int column) { return column == 2 || column == 34 || (column >= 36 && column <= 41); }

std::string disciples(unsigned rows) {
    std::string text = "header\n";
    for (unsigned id = 1; id <= rows; ++id) {
        text += std::to_string(id);
        for (int column = 2; column <= kColumns; ++column) {
            // Keeps numbers to four digits at most. In row 3, column 2 becomes heroes/picture_6
            // and column 35 becomes 1.
            const unsigned value = column == 35 ? id % 2 : id * column % 10000;
            text += (isText(column) ? "\theroes/picture_" : "\t") + std::to_string(value);
        }
        text += '\n';
    }
    return text;
}

/// Extracts the same cells and keeps none.
void streamLoop(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::string word;
    unsigned number = 0;
    // The first getline drops the header.
    for (std::getline(lines, line); std::getline(lines, line);) {
        std::istringstream cells(line);
        for (int column = 1; column <= kColumns; ++column) isText(column) ? cells >> word : cells >> number;
        benchmark::DoNotOptimize(number);
    }
}

/// The processor time of `work` in a process that has not done it before, so that no memory is reused.
double firstRunSeconds(const std::function<void()>& work) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
    const engine::Descriptor result(ends[0]);
    const pid_t child = ::fork();
    // The child leaves through _exit, so it runs none of the destructors or exit handlers it
    // inherited, such as those of the parent's sandbox.
    if (child == 0) {
        const std::clock_t start = std::clock();
        work();
        const std::clock_t spent = std::clock() - start;
        ::_exit(::write(ends[1], &spent, sizeof spent) < 0);
    }
    ::close(ends[1]);
    std::clock_t spent = 0;
    // The parent has closed its own writing end, so if the child dies before writing, this read
    // returns 0 instead of waiting forever.
    if (::read(result.get(), &spent, sizeof spent) != sizeof spent) throw std::runtime_error("the work failed");
    ::waitpid(child, nullptr, 0);
    return static_cast<double>(spent) / CLOCKS_PER_SEC;
}

/// Loads the table as the game does, on its first use.
void load(const char* folder, unsigned rows) {
    // Both tables have the same file name, and the folder decides which one is found.
    engine::FileUtils::instance().setSearchPaths({folder});
    // The parent must not call Get itself, or the children would inherit a loaded table and
    // measure nothing.
    const DiscipleTableManager& table = *DiscipleTableManager::Get();
    // Aborting ends the child before it writes a time, which makes the parent throw.
    if (table.getTotalNum() != rows || table.rows().at(rows).soundUrl.empty()) std::abort();
}

}  // namespace

FIGURES(TableLoading) {
    const Sandbox sandbox;
    const std::string text = disciples(100'000);
    sandbox.addToPackage("large/Disciples.txt", text);
    sandbox.addToPackage("small/Disciples.txt", disciples(10'000));

    double large = HUGE_VAL;
    double small = HUGE_VAL;
    double bare = HUGE_VAL;
    for (int round = 0; round < kRounds; ++round) {
        large = std::min(large, firstRunSeconds([] { load("large", 100'000); }));
        small = std::min(small, firstRunSeconds([] { load("small", 10'000); }));
        bare = std::min(bare, firstRunSeconds([&] { streamLoop(text); }));
    }
    reportAtMost("100,000 disciples / bare stream loop", large / bare, 1.2);
    // Ten times the rows may take twelve times as long. Loading in quadratic time would come to
    // about a hundred.
    reportAtMost("100,000 disciples / 10,000 disciples", large / small, 12);
}
