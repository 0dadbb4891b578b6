/*
 * Turns each three bytes into four letters, and back. The buffer overloads convert into a string
 * first and touch the caller's buffer only once the result is known to fit.
 */
#include "core/codecs/Base64.h"

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';

std::string decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char letter : text) {
        // Drops the leftover bits of the group. "TQ==" holds 12 bits: 8 become "M", and the other
        // 4 must not run into a group that follows.
        if (letter == kPadding) bitCount = 0;
        const size_t digit = kAlphabet.find(letter);
        if (digit == std::string_view::npos) continue;
        // Old bits may fall off the top, as only the lowest `bitCount` are still needed.
        bits = bits << 6 | static_cast<unsigned>(digit);
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes += static_cast<char>(bits >> bitCount);
    }
    return bytes;
}

}  // namespace

std::string CBase64::Encode(std::string_view bytes) {
    std::string text;
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const std::string_view group = bytes.substr(at, 3);
        unsigned bits = 0;
        for (size_t i = 0; i < group.size(); ++i) bits |= static_cast<unsigned char>(group[i]) << (16 - 8 * i);
        // A group of n bytes fills n + 1 letters. The single byte "M" is 77, which gives the
        // digits 19 and 16, so "TQ" and two padding signs.
        for (size_t i = 0; i < 4; ++i) text += i <= group.size() ? kAlphabet[bits >> (18 - 6 * i) & 0x3F] : kPadding;
    }
    return text;
}

bool CBase64::Encode(std::string_view bytes, char* buffer, size_t& size) {
    const std::string text = Encode(bytes);
    // An equal size is too small, since the closing zero needs a byte as well.
    if (!buffer || size <= text.size()) return false;
    size = text.copy(buffer, size);
    buffer[size] = '\0';
    return true;
}

bool CBase64::Decode(std::string_view text, char* buffer, size_t& size) {
    const std::string bytes = decode(text);
    if (!buffer || size < bytes.size()) return false;
    size = bytes.copy(buffer, size);
    return true;
}

std::string core_base64Encode(const char* bytes, int length) {
    return bytes && length > 0 ? CBase64::Encode({bytes, static_cast<size_t>(length)}) : "";
}
