/*
 * Runs a 16-byte block cipher over buffers or single blocks, with substitution tables worked out
 * at compile time. A key is expanded into eleven round keys; the forward process uses them from
 * first to last, and the inverse process undoes the same steps from last to first. The buffer
 * functions share one loop and differ only in the process that they hand to it.
 */
#include "core/codecs/AES.h"

#include <cstring>

namespace {

/// The state is kept column by column, as the bytes come.
using Block = AES::Block;
using SBox = std::array<uint8_t, 256>;

constexpr size_t kRounds = 10;
using RoundKeys = std::array<Block, kRounds + 1>;

/// The first row of a circulant matrix.
using MixingRow = std::array<uint8_t, 4>;
constexpr MixingRow kMix = {2, 3, 1, 1};
constexpr MixingRow kInvMix = {14, 11, 13, 9};

/// How many columns each row moves further left than the one above.
constexpr size_t kShift = 1;
constexpr size_t kInvShift = 3;

// Multiplies in the field of 256 elements: `left` doubles for each bit of `right` and is XORed in
// where the bit is set. Doubling 0x80 overflows the byte, and 0x1B stands in for the lost bit.
constexpr uint8_t GFMultplyByte(uint8_t left, uint8_t right) {
    uint8_t product = 0;
    for (; right != 0; right >>= 1) {
        if (right & 1) product ^= left;
        left = static_cast<uint8_t>(left << 1 ^ (left & 0x80 ? 0x1B : 0));
    }
    return product;
}

/// Each byte's inverse in the field, under an affine map.
constexpr SBox BuildSBox() {
    constexpr uint8_t kGenerator = 3;
    constexpr uint8_t kInverseOfGenerator = 0xF6;
    constexpr uint8_t kOffset = 0x63;
    // Zero has no inverse and the loop never reaches it, so its entry is set here.
    SBox box{kOffset};
    uint8_t value = 1;
    uint8_t inverse = 1;
    // The powers of 3 pass through all 255 nonzero values before they return to 1. The two factors
    // multiply to 1, so `inverse` stays the inverse of `value`.
    do {
        const unsigned spread = inverse ^ inverse << 1 ^ inverse << 2 ^ inverse << 3 ^ inverse << 4;
        // Bits shifted past the eighth wrap round to the bottom. For value 1 the spread is 0x1F,
        // and 0x1F ^ 0x63 gives 0x7C.
        box[value] = static_cast<uint8_t>(spread ^ spread >> 8 ^ kOffset);
        value = GFMultplyByte(value, kGenerator);
        inverse = GFMultplyByte(inverse, kInverseOfGenerator);
    } while (value != 1);
    return box;
}

constexpr SBox kSBox = BuildSBox();

constexpr SBox BuildInvSBox() {
    SBox box{};
    for (size_t value = 0; value < box.size(); ++value) box[kSBox[value]] = static_cast<uint8_t>(value);
    return box;
}

constexpr SBox kInvSBox = BuildInvSBox();

RoundKeys KeyExpansion(const AES::Key& key) {
    RoundKeys keys{key};
    uint8_t roundConstant = 1;
    for (size_t round = 1; round <= kRounds; ++round) {
        const Block& previous = keys[round - 1];
        Block& next = keys[round];
        // The first column mixes in the previous key's last column, turned by one byte and
        // substituted. It must come first, as the other columns build on it.
        for (size_t i = 0; i < 4; ++i) next[i] = previous[i] ^ kSBox[previous[12 + (i + 1) % 4]];
        next[0] ^= roundConstant;
        for (size_t i = 4; i < next.size(); ++i) next[i] = previous[i] ^ next[i - 4];
        roundConstant = GFMultplyByte(roundConstant, 2);
    }
    return keys;
}

Block AddRoundKey(Block state, const Block& key) {
    for (size_t i = 0; i < state.size(); ++i) state[i] ^= key[i];
    return state;
}

Block SubBytes(Block state, const SBox& box) {
    for (uint8_t& byte : state) byte = box[byte];
    return state;
}

Block ShiftRows(const Block& state, size_t shift) {
    Block shifted{};
    // Byte i is in row i % 4. With a shift of 1, byte 1 comes from byte 5 and byte 13 from byte 1;
    // a shift of 3 completes the turn of four columns and so undoes it.
    for (size_t i = 0; i < state.size(); ++i) shifted[i] = state[(i + 4 * shift * (i % 4)) % state.size()];
    return shifted;
}

Block MixColumns(const Block& state, const MixingRow& factors) {
    Block mixed{};
    for (size_t i = 0; i < state.size(); ++i) {
        // The factors start at the byte's own row and wrap within its column: byte 5 is made from
        // bytes 5, 6, 7 and 4.
        for (size_t k = 0; k < 4; ++k) mixed[i] ^= GFMultplyByte(state[i / 4 * 4 + (i + k) % 4], factors[k]);
    }
    return mixed;
}

Block EncryptionProcess(Block state, const RoundKeys& keys) {
    state = AddRoundKey(state, keys[0]);
    for (size_t round = 1; round <= kRounds; ++round) {
        state = ShiftRows(SubBytes(state, kSBox), kShift);
        // The last round mixes no columns, and the inverse process has to skip the same one.
        if (round < kRounds) state = MixColumns(state, kMix);
        state = AddRoundKey(state, keys[round]);
    }
    return state;
}

Block DecryptionProcess(Block state, const RoundKeys& keys) {
    for (size_t round = kRounds; round >= 1; --round) {
        state = AddRoundKey(state, keys[round]);
        if (round < kRounds) state = MixColumns(state, kInvMix);
        state = SubBytes(ShiftRows(state, kInvShift), kInvSBox);
    }
    return AddRoundKey(state, keys[0]);
}

std::string applyToBlocks(Block (*process)(Block, const RoundKeys&), std::string_view input, const AES::Key& key) {
    const RoundKeys keys = KeyExpansion(key);
    std::string output(input);
    // For 20 bytes the loop handles offset 0 and stops at 16, where only 4 are left.
    for (size_t at = 0; at + AES::kBlockSize <= output.size(); at += AES::kBlockSize) {
        Block block;
        std::memcpy(block.data(), &output[at], block.size());
        std::memcpy(&output[at], process(block, keys).data(), block.size());
    }
    return output;
}

}  // namespace

std::string AES::Encrypt(std::string_view input, const Key& key) {
    return applyToBlocks(DecryptionProcess, input, key);
}

std::string AES::Decrypt(std::string_view input, const Key& key) {
    return applyToBlocks(EncryptionProcess, input, key);
}

Block AES::Cipher(const Block& input, const Key& key) { return EncryptionProcess(input, KeyExpansion(key)); }

Block AES::InvCipher(const Block& input, const Key& key) { return DecryptionProcess(input, KeyExpansion(key)); }
