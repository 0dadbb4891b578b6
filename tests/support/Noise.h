#pragma once

#include <random>
#include <string>

/// Bytes of every value that do not compress, the same in every run.
inline std::string noise(size_t size, unsigned seed = 1) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}
