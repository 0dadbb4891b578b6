/*
 * Shuffles a table of 256 bytes by a key, then draws from it a keystream to XOR over the data.
 * `av_rc4_init` must come first, and each `av_rc4_crypt` on the same state continues the stream
 * where the last one stopped.
 */
#include "core/files/Rc4.h"

#include <numeric>
#include <utility>

int av_rc4_init(Rc4State& state, const char* key, int keyBits) {
    if (keyBits <= 0 || keyBits % 8 != 0) return -1;
    state = {};
    auto& permutation = state.permutation;
    std::iota(permutation.begin(), permutation.end(), 0);
    uint8_t other = 0;
    for (size_t i = 0; i < permutation.size(); ++i) {
        // `other` wraps at 256 and so stays a valid index. A key shorter than the table is used
        // over again.
        other += permutation[i] + static_cast<uint8_t>(key[i % (keyBits / 8)]);
        std::swap(permutation[i], permutation[other]);
    }
    return 0;
}

void av_rc4_crypt(Rc4State& state, char* destination, const char* source, size_t count) {
    auto& [permutation, x, y] = state;
    for (size_t i = 0; i < count; ++i) {
        y += permutation[++x];
        std::swap(permutation[x], permutation[y]);
        const uint8_t keystream = permutation[static_cast<uint8_t>(permutation[x] + permutation[y])];
        destination[i] = static_cast<char>(source ? source[i] ^ keystream : keystream);
    }
}
