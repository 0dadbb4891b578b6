#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// The state of the RC4 stream cipher. It keeps resources from casual eyes, and is no protection for secrets.
struct Rc4State {
    std::array<uint8_t, 256> permutation{};
    uint8_t x = 0;
    uint8_t y = 0;
};

/// Runs the key schedule. Returns 0, or -1 unless `keyBits` is a positive multiple of 8.
int av_rc4_init(Rc4State& state, const char* key, int keyBits);

/// Writes `count` bytes of `source` XOR the keystream to `destination`, which may be `source` itself. A null
/// `source` gives the keystream alone.
void av_rc4_crypt(Rc4State& state, char* destination, const char* source, size_t count);
