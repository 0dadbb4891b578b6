/*
 * Computes a digest from input that may arrive in pieces. `MD5Update` gathers the bytes in a
 * 64-byte block and runs `MD5Transform` whenever it is full; `MD5Final` sends the padding down the
 * same path and prints the state. As that changes the state, an object serves for one digest, and
 * the static functions each create their own.
 */
#include "core/codecs/MD5.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace {

/// The integer part of 2^32 * |sin(step + 1)|.
constexpr uint32_t kSines[64] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391};

constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// `bits` must lie between 1 and 31, since a shift by 32 is undefined; the table holds 4 to 23.
uint32_t rotateLeft(uint32_t word, int bits) { return word << bits | word >> (32 - bits); }

uint32_t littleEndianWord(const uint8_t* bytes) {
    // The top byte is widened first, because as an int it could be shifted into the sign bit.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
}

/// The round's function of the three state words, and the word of the block that the step takes.
std::pair<uint32_t, size_t> mix(size_t step, uint32_t b, uint32_t c, uint32_t d) {
    switch (step / 16) {
        case 0: return {(b & c) | (~b & d), step};
        case 1: return {(d & b) | (~d & c), (5 * step + 1) % 16};
        case 2: return {b ^ c ^ d, (3 * step + 5) % 16};
        default: return {c ^ (b | ~d), 7 * step % 16};
    }
}

}  // namespace

std::string MD5::md5(std::string_view bytes) {
    MD5 digest;
    digest.MD5Update(bytes);
    return digest.MD5Final();
}

std::string MD5::sum(const std::string& path) {
    MD5 digest;
    std::ifstream file(path, std::ios::binary);
    // The read that meets the end also puts the stream in a failed state, which ends the loop, but
    // `gcount` still gives the tail. A file that did not open skips the loop and never reaches
    // `eof`.
    for (char chunk[4096]; file;) {
        file.read(chunk, sizeof chunk);
        digest.MD5Update({chunk, static_cast<size_t>(file.gcount())});
    }
    if (file.eof()) return digest.MD5Final();
    engine::log("%s can't be opened.", path.c_str());
    return {};
}

void MD5::MD5Update(std::string_view bytes) {
    while (!bytes.empty()) {
        // The fill level follows from the total length: after 100 bytes, one block is done and 36
        // bytes wait.
        const size_t filled = mLength % kBlockSize;
        const size_t count = std::min(bytes.size(), kBlockSize - filled);
        std::memcpy(&mBlock[filled], bytes.data(), count);
        bytes.remove_prefix(count);
        mLength += count;
        if (filled + count == kBlockSize) MD5Transform();
    }
}

std::string MD5::MD5Final() {
    // Taken before the padding goes through `MD5Update`, which adds to `mLength`.
    const uint64_t bitCount = mLength * 8;
    // One 0x80 byte, then zeros until just the eight bytes of the length are missing: 52 zeros
    // after a message of 3 bytes, but 63 after one of 56, which needs a second block.
    std::string padding = "\x80";
    while ((mLength + padding.size() + sizeof bitCount) % kBlockSize != 0) padding += '\0';
    for (int shift = 0; shift < 64; shift += 8) padding += static_cast<char>(bitCount >> shift);
    MD5Update(padding);

    std::string digits;
    for (const uint32_t word : mState) {
        // The lowest byte comes first, so 0x67452301 would print as 01234567.
        for (int shift = 0; shift < 32; shift += 8) digits += engine::format("%02x", word >> shift & 0xFF);
    }
    return digits;
}

void MD5::MD5Transform() {
    // These are copies, because the old state is added back at the end.
    auto [a, b, c, d] = mState;
    for (size_t step = 0; step < 64; ++step) {
        const auto [mixed, word] = mix(step, b, c, d);
        const uint32_t total = a + mixed + kSines[step] + littleEndianWord(&mBlock[4 * word]);
        // `total` has already used the old `a`. Moving from `d` down to `b` passes each value on
        // before it is overwritten.
        a = d;
        d = c;
        c = b;
        b += rotateLeft(total, kRotations[step / 16][step % 4]);
    }
    mState = {mState[0] + a, mState[1] + b, mState[2] + c, mState[3] + d};
}
