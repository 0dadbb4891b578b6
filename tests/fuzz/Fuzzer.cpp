// libFuzzer's way into the targets: fuzzer --target=NAME --seeds=FOLDER [libFuzzer's options and folders]

#include <cstdlib>
#include <iostream>

#include "engine/files/Disk.h"
#include "fuzz/FuzzTarget.h"

namespace {

std::unique_ptr<FuzzTarget> gTarget;

std::string optionIn(const std::vector<std::string>& arguments, const std::string& prefix) {
    for (const std::string& argument : arguments) {
        if (argument.rfind(prefix, 0) == 0) return argument.substr(prefix.size());
    }
    return "";
}

void writeSeeds(const std::string& folder) {
    int number = 0;
    for (const std::string& seed : gTarget->seeds()) {
        EXPECT_TRUE(engine::disk::write(folder + "/seed-" + std::to_string(++number), seed));
    }
}

}  // namespace

/// Without a known target, prints the names of all and ends.
extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
    const std::vector<std::string> arguments(*values, *values + *count);
    const auto target = FuzzTarget::all().find(optionIn(arguments, "--target="));
    if (target == FuzzTarget::all().end()) {
        for (const auto& [name, factory] : FuzzTarget::all()) std::cout << name << '\n';
        std::exit(arguments.size() == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    // Nothing catches it, so that a failed expectation is a crash, whose input libFuzzer keeps.
    GTEST_FLAG_SET(throw_on_failure, true);
    gTarget = target->second();
    // Registered last, so that the target goes before the libraries that it has started.
    std::atexit([] { gTarget.reset(); });
    if (const std::string folder = optionIn(arguments, "--seeds="); !folder.empty()) writeSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    gTarget->read({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
