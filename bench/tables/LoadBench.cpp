#include <benchmark/benchmark.h>

#include <ctime>
#include <sstream>
#include <stdexcept>

#include "support/Figures.h"
#include "support/Sandbox.h"
#include "tables/DiscipleTables.h"

namespace {

constexpr int kColumns = 44;

bool isText(int column) { return column == 2 || column == 34 || (column >= 36 && column <= 41); }

std::string disciples(unsigned rows) {
    std::string text = "header\n";
    for (unsigned id = 1; id <= rows; ++id) {
        text += std::to_string(id);
        for (int column = 2; column <= kColumns; ++column) {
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
    for (std::getline(lines, line); std::getline(lines, line);) {
        std::istringstream cells(line);
        for (int column = 1; column <= kColumns; ++column) isText(column) ? cells >> word : cells >> number;
        benchmark::DoNotOptimize(number);
    }
}

std::function<void()> loader(DiscipleTableManager& table, const std::string& file, unsigned rows) {
    return [&table, file, rows] {
        table.init(file);
        if (table.getTotalNum() != rows || table.rows().at(rows).soundUrl.empty()) throw std::runtime_error(file);
    };
}

}  // namespace

FIGURES(TableLoading) {
    const Sandbox sandbox;
    const std::string large = disciples(100'000);
    sandbox.addToPackage("Disciples.txt", large);
    sandbox.addToPackage("Small.txt", disciples(10'000));

    // A first load also pays the kernel for some 100 MB of new pages. The ratios are of reloads, which reuse the rows'.
    const std::clock_t start = std::clock();
    DiscipleTableManager largeTable;
    report("100,000 disciples, first load, ms", 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);

    // Each size has a manager of its own, so that neither pays for dropping the other's rows.
    DiscipleTableManager smallTable;
    const auto seconds = bestSeconds({loader(largeTable, "Disciples.txt", 100'000), [&] { streamLoop(large); },
                                      loader(smallTable, "Small.txt", 10'000)});
    reportAtMost("100,000 disciples / bare stream loop", seconds[0] / seconds[1], 1.2);
    reportAtMost("100,000 disciples / 10,000 disciples", seconds[0] / seconds[2], 12);
}
