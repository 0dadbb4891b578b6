/*
 * Measures, wraps, cuts and rewrites UTF-8 text, with a few separate helpers for checksums, byte
 * order, times and code points. The width functions walk the bytes through unitsOf, which gives a
 * character's whole width to its first byte and nothing to the rest, so breaks and cuts fall
 * between characters. Nothing is kept from one call to the next; results come back by value or
 * through reference arguments.
 */
#include "core/text/GameMaths.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "core/text/StringConverter.h"
#include "engine/files/Crc16.h"

namespace {

constexpr int kNarrow = 1;
constexpr int kWide = 2;

/// The units that a byte adds to a line: those of its character for a first byte, none for the bytes that follow.
int unitsOf(char byte) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for ASCII without this
    // cast.
    const auto value = static_cast<unsigned char>(byte);
    if (value < 0x80) return kNarrow;
    return value >= 0xC0 ? kWide : 0;
}

// Besides naming the test, this gives count_if a function that is not overloaded, as unitsOf is.
bool startsCharacter(char byte) { return unitsOf(byte) != 0; }

int unitsOf(const std::string& text) {
    int units = 0;
    for (const char byte : text) units += unitsOf(byte);
    return units;
}

// Doubling a large width could overflow int, so the limit is computed in 64 bits.
int64_t unitsAllowed(int width) { return int64_t{width} * kWide; }

/// The count starts wherever a script says.
void countLine(int& lines) {
    // Stops at the maximum, since going past it would be signed overflow.
    if (lines < std::numeric_limits<int>::max()) ++lines;
}

std::vector<std::string> charactersOf(const std::string& text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        if (startsCharacter(byte)) characters.emplace_back();
        // Continuation bytes ahead of the first character belong to nothing and are dropped.
        if (!characters.empty()) characters.back() += byte;
    }
    return characters;
}

/// Replaces the leftmost `pattern` until none is left. False when that has not happened within a generous bound.
bool replaceUntilGone(std::string& text, const std::string& pattern, const std::string& replacement) {
    // Such a replacement would bring the pattern back every time. The test also catches an empty
    // pattern, which is found in any string.
    if (replacement.find(pattern) != std::string::npos) return false;
    constexpr size_t kSpareReplacements = 4096;
    size_t replacementsLeft = text.size() + kSpareReplacements;
    for (size_t at = text.find(pattern); at != std::string::npos; --replacementsLeft) {
        if (replacementsLeft == 0) return false;
        text.replace(at, pattern.size(), replacement);
        // A new match can start in the text just before the replacement, so the search steps back
        // by the pattern's length. Removing "ab" from "aabb" matches at 1, leaves "ab", and finds
        // the next match at 0.
        at = text.find(pattern, at - std::min(at, pattern.size()));
    }
    return true;
}

}  // namespace

uint16_t GameMaths::GetCRC16(const void* bytes, long length, unsigned initial) {
    // A negative length counts as no bytes.
    const std::string_view data(static_cast<const char*>(bytes), static_cast<size_t>(std::max(length, 0L)));
    return engine::crc16(data, static_cast<uint16_t>(initial));
}

int32_t GameMaths::ReverseAuto(int32_t value) {
    return static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(value)));
}

void GameMaths::stringAutoReturn(const std::string& text, std::string& wrapped, int width, int& lines) {
    const int64_t limit = unitsAllowed(width);
    // Built apart from the output, so text and wrapped may be the same string.
    std::string result;
    int used = 0;
    for (const char byte : text) {
        const int units = unitsOf(byte);
        used += units;
        // With a width of 2 the limit is 4 units. "abcdefghij" breaks before e, which goes
        // uncounted, so the next line holds the five characters efghi. Of two wide characters the
        // second reaches 4 and already moves to a new line.
        if ((units == kNarrow && used > limit) || (units == kWide && used >= limit)) {
            result += '\n';
            countLine(lines);
            used = units == kWide ? kWide : 0;
        }
        result += byte;
    }
    wrapped = std::move(result);
}

std::string GameMaths::stringAutoReturnForLua(const std::string& text, int width, int& lines) {
    const int64_t limit = unitsAllowed(width);
    std::string wrapped;
    int used = 0;
    const auto breakLine = [&](int unitsOnNextLine) {
        wrapped += '\n';
        countLine(lines);
        used = unitsOnNextLine;
    };
    for (const char byte : text) {
        const int units = unitsOf(byte);
        used += units;
        if (units == kWide && used > limit) breakLine(kWide);
        wrapped += byte;
        // An ASCII character that fills the line at the very end of the text still adds a break:
        // "abcd" at width 2 becomes "abcd" plus a newline, and lines goes up by one.
        if (units == kNarrow && used >= limit) breakLine(0);
    }
    return wrapped;
}

std::string GameMaths::stringCutWidthLen(const std::string& text, int width) {
    const int64_t limit = unitsAllowed(width);
    int used = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        used += unitsOf(text[at]);
        // Only a first byte can push the count over the limit, so the cut never splits a
        // character. At width 1, an ASCII character followed by a wide one makes 3 units against
        // 2, and just the ASCII character is returned.
        if (used > limit) return text.substr(0, at);
    }
    return text;
}

void GameMaths::replaceStringWithBlank(const std::string& text, std::string& blanks) {
    blanks.assign(static_cast<size_t>(unitsOf(text)), ' ');
}

int GameMaths::calculateStringCharacters(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), startsCharacter));
}

// Three units, one ASCII and one wide character, give (3 + 1) / 2 = 2.
int GameMaths::calculateStringCharactersOfChina(const std::string& text) { return (unitsOf(text) + 1) / kWide; }

std::string GameMaths::getStringSubCharacters(const std::string& text, int start, int count) {
    std::string part;
    int64_t index = 0;
    for (const std::string& character : charactersOf(text)) {
        // Subtracting in 64 bits avoids the overflow that start + count could cause. A negative
        // start uses up part of the count: start -1 with count 2 yields only the first character.
        if (index >= start && index - start < count) part += character;
        ++index;
    }
    return part;
}

void GameMaths::readStringToMap(const std::string& text, std::map<int, std::string>& characters) {
    int index = 0;
    for (std::string& character : charactersOf(text)) characters.emplace(index++, std::move(character));
}

bool GameMaths::isStringHasUTF8mb4(const std::string& text) {
    int following = 0;
    for (const char byte : text) {
        // Counts the bytes since the last first byte; three of them make a character of four.
        following = startsCharacter(byte) ? 0 : following + 1;
        if (following == 3) return true;
    }
    return false;
}

bool GameMaths::hasSubString(const char* text, const char* part) {
    return text && part && *text != '\0' && std::strstr(text, part);
}

std::string GameMaths::replaceStringWithStringList(const std::string& text, std::list<std::string>& values) {
    std::string result;
    size_t done = 0;
    int number = 0;
    for (const std::string& value : values) {
        // The number rises even when a placeholder is absent, so later values keep their own
        // numbers.
        const std::string placeholder = "#v" + std::to_string(++number) + "#";
        // Searches the original text, so a placeholder inside an inserted value stays as it is.
        // With "#v2# #v1#" and the values a and b, the result is "#v2# a", because "#v2#" lies
        // before the point already reached.
        const size_t at = text.find(placeholder, done);
        if (at == std::string::npos) continue;
        result.append(text, done, at - done).append(value);
        done = at + placeholder.size();
    }
    result.append(text, done);
    values.clear();
    return result;
}

std::string GameMaths::replaceStringOneForLua(const std::string& text, const std::string& value) {
    std::list<std::string> values{value};
    return replaceStringWithStringList(text, values);
}

std::string GameMaths::replaceStringTwoForLua(const std::string& text, const std::string& first,
                                              const std::string& second) {
    std::list<std::string> values{first, second};
    return replaceStringWithStringList(text, values);
}

void GameMaths::replaceStringWithCharacter(const std::string& text, char from, char to, std::string& replaced) {
    replaced = text;
    std::replace(replaced.begin(), replaced.end(), from, to);
}

std::string GameMaths::replaceStringWithCharacterAll(std::string& text, const std::string& pattern,
                                                     const std::string& replacement) {
    // Works on a copy, because a failed attempt leaves its text half replaced and the single pass
    // has to start from the original.
    if (std::string settled = text; replaceUntilGone(settled, pattern, replacement)) {
        text = std::move(settled);
    } else {
        replaceStringWithCharacterAllDistinct(text, pattern, replacement);
    }
    return text;
}

void GameMaths::replaceStringWithCharacterAllDistinct(std::string& text, const std::string& pattern,
                                                      const std::string& replacement) {
    if (pattern.empty()) return;
    // Resumes after the inserted text, so a replacement that contains the pattern still ends: "a"
    // to "aa" turns "aa" into "aaaa".
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size())) {
        text.replace(at, pattern.size(), replacement);
    }
}

std::vector<std::string> GameMaths::tokenize(const std::string& text, const std::string& delimiters) {
    // What is thrown is a string literal, so a handler for std::exception does not catch it.
    if (text.empty() || delimiters.empty()) throw "tokenize: empty string";
    return split(text, delimiters);
}

std::vector<std::string> GameMaths::split(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> fields;
    // Each delimiter character splits by itself: "a,;b" with ",;" gives "a", an empty field and
    // "b".
    for (size_t end = 0; (end = text.find_first_of(delimiters)) != std::string_view::npos;) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.emplace_back(text);
    return fields;
}

std::string GameMaths::formatSecondsToTime(int seconds) {
    seconds = std::max(seconds, 0);
    const auto twoDigits = [](int value) { return StringConverter::toString(value, 2, '0'); };
    return twoDigits(seconds / 3600) + ':' + twoDigits(seconds / 60 % 60) + ':' + twoDigits(seconds % 60);
}

std::string GameMaths::formatTimeToDate(std::time_t time) {
    std::tm local{};
    // A time whose year cannot be represented gives an empty string.
    if (!localtime_r(&time, &local)) return {};
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local)};
}

int enc_unicode_to_utf8_one(uint32_t codePoint, std::string& text) {
    constexpr uint32_t kLimits[] = {0x80, 0x800, 0x10000, 0x200000, 0x4000000, 0x80000000};
    // Finds the first limit above the code point, so a value equal to a limit already takes the
    // longer form: 0x7F needs one byte, 0x80 two. From 0x80000000 on nothing is appended and 0 is
    // returned.
    const auto* limit = std::upper_bound(std::begin(kLimits), std::end(kLimits), codePoint);
    if (limit == std::end(kLimits)) return 0;

    const int following = static_cast<int>(limit - kLimits);
    // The shift leaves one leading 1 bit per byte of the sequence in the low byte, and the cast to
    // char drops the bits above. For 0x4E2D, following is 2, the mark's low byte is 0xE0, and the
    // bytes are E4 B8 AD.
    const uint32_t lengthMark = following == 0 ? 0 : 0xFF80U >> following;
    text += static_cast<char>(lengthMark | codePoint >> (6 * following));
    for (int left = following - 1; left >= 0; --left)
        text += static_cast<char>(0x80 | (codePoint >> (6 * left) & 0x3F));
    return following + 1;
}
