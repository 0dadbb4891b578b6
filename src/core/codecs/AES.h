#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// AES-128 (FIPS 197), block by block, without chaining or padding: a last partial block is copied as it is.
///
/// `Encrypt` applies the inverse cipher and `Decrypt` the forward one. Stored data relies on that, and each still
/// undoes the other.
class AES {
public:
    static constexpr size_t kBlockSize = 16;
    using Block = std::array<uint8_t, kBlockSize>;
    using Key = Block;

    static std::string Encrypt(std::string_view input, const Key& key);
    static std::string Decrypt(std::string_view input, const Key& key);

    /// One block, in the directions that the standard gives these names.
    static Block Cipher(const Block& input, const Key& key);
    static Block InvCipher(const Block& input, const Key& key);
};
