#pragma once

#include <cstdint>
#include <ctime>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text that mixes Chinese and Latin characters.
///
/// An ASCII character is 1 unit wide and any other 2. A `width` counts Chinese characters, so it allows twice as
/// many units.
class GameMaths {
public:
    /// CRC-16/ARC.
    static uint16_t GetCRC16(const void* bytes, long length, unsigned initial = 0);
    /// The value with its four bytes in reverse order.
    static int32_t ReverseAuto(int32_t value);

    /// Wraps `text` into `wrapped` and adds the breaks made to `lines`. Layouts are tuned to its two quirks: an ASCII
    /// character that opens a line is not counted, and a wide character that would just fill a line opens the next.
    static void stringAutoReturn(const std::string& text, std::string& wrapped, int width, int& lines);
    /// The scripts' wrapping, which breaks after the ASCII character that fills a line and before a wide one that
    /// does not fit.
    static std::string stringAutoReturnForLua(const std::string& text, int width, int& lines);
    /// The longest start of `text` that fits `width`.
    static std::string stringCutWidthLen(const std::string& text, int width);
    /// Sets `blanks` to as many spaces as `text` has units.
    static void replaceStringWithBlank(const std::string& text, std::string& blanks);

    static int calculateStringCharacters(const std::string& text);
    /// The width of `text` in Chinese characters, rounded up.
    static int calculateStringCharactersOfChina(const std::string& text);
    /// `count` characters from the one at `start`, counted from 0.
    static std::string getStringSubCharacters(const std::string& text, int start, int count);
    /// Enters each character under its index. An index that `characters` already has keeps its value.
    static void readStringToMap(const std::string& text, std::map<int, std::string>& characters);
    /// Whether `text` holds a character of four bytes, such as an emoji.
    static bool isStringHasUTF8mb4(const std::string& text);
    /// False for an empty `text`, whatever `part` is.
    static bool hasSubString(const char* text, const char* part);

    /// Puts `values` in place of "#v1#", "#v2#" and so on, and empties the list. Each placeholder is replaced once,
    /// and only if it stands after the last one replaced.
    static std::string replaceStringWithStringList(const std::string& text, std::list<std::string>& values);
    static std::string replaceStringOneForLua(const std::string& text, const std::string& value);
    static std::string replaceStringTwoForLua(const std::string& text, const std::string& first,
                                              const std::string& second);

    static void replaceStringWithCharacter(const std::string& text, char from, char to, std::string& replaced);
    /// Replaces `pattern` in `text`, also where a replacement has just formed it, and returns a copy of the result.
    /// Replacements that would feed each other without end are made in one pass instead.
    static std::string replaceStringWithCharacterAll(std::string& text, const std::string& pattern,
                                                     const std::string& replacement);
    /// Replaces `pattern` in `text` in one pass from the left. An empty pattern changes nothing.
    static void replaceStringWithCharacterAllDistinct(std::string& text, const std::string& pattern,
                                                      const std::string& replacement);

    /// Splits at each of the `delimiters`, keeping empty fields. Throws a `const char*` when either text is empty.
    static std::vector<std::string> tokenize(const std::string& text, const std::string& delimiters);
    /// As `tokenize`, but an empty text is one empty field.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiters);

    /// "HH:MM:SS", the hours not wrapped at 24. A negative count is 0.
    static std::string formatSecondsToTime(int seconds);
    /// "YYYY-MM-DD HH:MM:SS" in local time.
    static std::string formatTimeToDate(std::time_t time);
};

/// Appends the UTF-8 form of a code point of up to 31 bits, and returns how many bytes that took.
int enc_unicode_to_utf8_one(uint32_t codePoint, std::string& text);
