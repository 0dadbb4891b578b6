/*
 * Converts between UTF-8 and code points with the help of two tables indexed by sequence length.
 * Decoding does not fail: a bad byte becomes the replacement character and uses up one byte, so
 * reading resumes at the next.
 */
#include "engine/base/Utf8.h"

namespace engine {
namespace {

/// By the length of a sequence: the smallest code point that needs it, and the marker of its first byte.
constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr unsigned char kLeadMarker[] = {0, 0, 0xC0, 0xE0, 0xF0};

bool isScalar(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

// 0 means that no sequence starts with this byte, as with the continuation bytes 0x80 to 0xBF.
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC0 || lead >= 0xF8) return 0;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

/// Removes the first character from `text`, which is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = sequenceLength(lead);
    bool valid = length > 0 && length <= text.size();
    // The XOR strips the marker. For 0xC3 0xA9 it leaves 3, and the loop then makes 3 << 6 | 0x29,
    // which is 0xE9.
    char32_t code = lead ^ kLeadMarker[length];
    for (size_t i = 1; valid && i < length; ++i) {
        valid = (text[i] & 0xC0) == 0x80;
        code = code << 6 | (text[i] & 0x3F);
    }
    // Refuses overlong forms: 0xC0 0x80 decodes to 0, but two bytes need at least 0x80.
    valid = valid && code >= kSmallest[length] && isScalar(code);
    text.remove_prefix(valid ? length : 1);
    return valid ? code : kReplacementCharacter;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codePoints;
    codePoints.reserve(text.size());
    while (!text.empty()) codePoints += takeCharacter(text);
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (char32_t code : codePoints) {
        if (!isScalar(code)) code = kReplacementCharacter;
        int length = 4;
        while (code < kSmallest[length]) --length;
        // The reverse for 0xE9, of length 2: 0xC0 | 3 gives 0xC3, then 0x80 | 0x29 gives 0xA9.
        text += static_cast<char>(kLeadMarker[length] | code >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
    }
    return text;
}

}  // namespace engine
