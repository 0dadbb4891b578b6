/*
 * Replays the seeds and the stored findings of the registered targets as ordinary tests, one test
 * for each target.
 */
#include "fuzz/FuzzTarget.h"

namespace {

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : FuzzTarget::all()) names.push_back(name);
    return names;
}

using Fuzzing = testing::TestWithParam<std::string>;

TEST_P(Fuzzing, SeedsAndFormerFindingsDoNoHarm) {
    // One target reads the whole series, so state left by one input can affect the next.
    const auto target = FuzzTarget::all().at(GetParam())();
    for (const std::string& seed : target->seeds()) {
        SCOPED_TRACE(testing::PrintToString(seed.substr(0, 100)));
        target->read(seed);
    }
    // A target without a findings folder adds no inputs here.
    for (const auto& [name, input] : filesIn("tests/fuzz/findings/" + GetParam())) {
        SCOPED_TRACE(name);
        target->read(input);
    }
}

INSTANTIATE_TEST_SUITE_P(, Fuzzing, testing::ValuesIn(targetNames()), [](const auto& test) { return test.param; });

}  // namespace
