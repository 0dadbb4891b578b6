// libFuzzer's way into the targets: fuzzer --target=NAME --seeds=FOLDER [libFuzzer's options and folders]

#include <cstdlib>
#include <iostream>
#include <random>

#include "engine/files/Disk.h"
#include "fuzz/FuzzTarget.h"

/// libFuzzer's own way to change an input. Weak, since the tests are linked without libFuzzer.
extern "C" [[gnu::weak]] size_t LLVMFuzzerMutate(uint8_t* bytes, size_t size, size_t room);

namespace {

constexpr const char* kEdgeNumbers[] = {
    "0",   "-1",   "999",   "65536", "2147483647", "-2147483648", "4294967295", "9223372036854775807",
    "1e9", "3e38", "-3e38", "1e-40", "1e999",      "nan",         "inf",        "18446744073709551616"};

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

/// False when the text has no number after the place that is picked.
bool replaceNumber(std::string& text, std::minstd_rand& random) {
    const size_t begin = text.find_first_of("0123456789", random() % (text.size() + 1));
    if (begin == std::string::npos) return false;
    const size_t end = std::min(text.find_first_not_of("0123456789.e", begin), text.size());
    text.replace(begin, end - begin, kEdgeNumbers[random() % std::size(kEdgeNumbers)]);
    return true;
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

/// A change of bytes seldom leaves a text well formed, so one change in three puts an extreme number for another.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* bytes, size_t size, size_t room, unsigned seed) {
    std::minstd_rand random(seed);
    std::string text(bytes, bytes + size);
    if (random() % 3 != 0 || !replaceNumber(text, random)) return LLVMFuzzerMutate(bytes, size, room);
    return text.copy(reinterpret_cast<char*>(bytes), room);
}
