#include "core/text/GameMaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

using Texts = std::vector<std::string>;

TEST(GameMaths, ChecksumAndByteOrder) {
    EXPECT_EQ(GameMaths::GetCRC16("123456789", 9), 0xBB3D);
    EXPECT_EQ(GameMaths::GetCRC16("6789", 4, GameMaths::GetCRC16("12345", 5)), 0xBB3D);
    EXPECT_EQ(GameMaths::GetCRC16("x", -1, 0x12345), 0x2345);
    EXPECT_EQ(GameMaths::ReverseAuto(0x01020380), static_cast<int32_t>(0x80030201));
}

TEST(GameMaths, WrapsAndCutsByWidth) {
    const struct {
        std::string text;
        int width;
        std::string native, script, cut;
    } cases[] = {
        {"abc", 1, "ab\nc", "ab\nc", "ab"},
        {"abcdef", 1, "ab\ncde\nf", "ab\ncd\nef\n", "ab"},
        {"ab中", 1, "ab\n中", "ab\n中", "ab"},
        {"ab中", 2, "ab\n中", "ab中", "ab中"},
        {"中文字符", 2, "中\n文\n字\n符", "中文\n字符", "中文"},
        {"a中文", 2, "a中\n文", "a中\n文", "a中"},
        {"中a", 1, "\n中\na", "中a\n", "中"},
        {"", 3, "", "", ""},
    };
    const auto breaksIn = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    for (const auto& [text, width, native, script, cut] : cases) {
        SCOPED_TRACE(text);
        std::string wrapped = "left over";
        int lines = 5;
        GameMaths::stringAutoReturn(text, wrapped, width, lines);
        EXPECT_EQ(wrapped, native);
        EXPECT_EQ(GameMaths::stringAutoReturnForLua(text, width, lines), script);
        EXPECT_EQ(lines, 5 + breaksIn(native) + breaksIn(script));
        EXPECT_EQ(GameMaths::stringCutWidthLen(text, width), cut);
    }
}

TEST(GameMaths, CountsAndPicksCharacters) {
    EXPECT_EQ(GameMaths::calculateStringCharacters("a中b😀"), 4);
    EXPECT_EQ(GameMaths::calculateStringCharactersOfChina("abc中"), 3);
    EXPECT_EQ(GameMaths::getStringSubCharacters("a中b", 1, 1), "中");
    EXPECT_EQ(GameMaths::getStringSubCharacters("a中b", 1, INT32_MAX), "中b");
    EXPECT_EQ(GameMaths::getStringSubCharacters("a中b", -1, 2), "a");
    EXPECT_TRUE(GameMaths::isStringHasUTF8mb4("a😀"));
    EXPECT_FALSE(GameMaths::isStringHasUTF8mb4("中文"));
    EXPECT_TRUE(GameMaths::hasSubString("abc", ""));
    EXPECT_FALSE(GameMaths::hasSubString("", ""));

    std::string blanks;
    GameMaths::replaceStringWithBlank("a中", blanks);
    EXPECT_EQ(blanks, "   ");
    std::map<int, std::string> characters{{0, "kept"}};
    GameMaths::readStringToMap("a中b", characters);
    EXPECT_EQ(characters, (std::map<int, std::string>{{0, "kept"}, {1, "中"}, {2, "b"}}));
}

TEST(GameMaths, FillsPlaceholdersOnceAndInAscendingOrder) {
    const std::pair<std::string, std::string> cases[] = {
        {"#v1#+#v2#", "A+#v1#"}, {"#v2#+#v1#", "#v2#+A"}, {"#v1##v1#", "A#v1#"}, {"only #v2#", "only #v1#"}};
    for (const auto& [text, filled] : cases) EXPECT_EQ(GameMaths::replaceStringTwoForLua(text, "A", "#v1#"), filled);

    std::list<std::string> values(11, "skipped");
    values.emplace_back("twelfth");
    EXPECT_EQ(GameMaths::replaceStringWithStringList("<#v12#>", values), "<twelfth>");
    EXPECT_TRUE(values.empty());
}

TEST(GameMaths, ReplacingAlwaysEnds) {
    const struct {
        std::string text, pattern, replacement, repeated, onePass;
    } cases[] = {
        {"aabb", "ab", "", "", "ab"},   {"aaab", "ab", "ba", "baaa", "aaba"},    {"a-a", "a", "aa", "aa-aa", "aa-aa"},
        {"abc", "", "x", "abc", "abc"}, {"aab", "ab", "bbaa", "abbaa", "abbaa"},  // never settles, though the
                                                                                  // replacement lacks the pattern
    };
    for (const auto& [text, pattern, replacement, repeated, onePass] : cases) {
        std::string changed = text;
        EXPECT_EQ(GameMaths::replaceStringWithCharacterAll(changed, pattern, replacement), repeated);
        EXPECT_EQ(changed, repeated);
        changed = text;
        GameMaths::replaceStringWithCharacterAllDistinct(changed, pattern, replacement);
        EXPECT_EQ(changed, onePass);
    }
}

TEST(GameMaths, TokenizeKeepsEmptyFieldsAndRefusesEmptyInput) {
    EXPECT_EQ(GameMaths::tokenize("a,,b;", ",;"), (Texts{"a", "", "b", ""}));
    EXPECT_THROW(GameMaths::tokenize("", ","), const char*);
    EXPECT_THROW(GameMaths::tokenize("a", ""), const char*);
}

TEST(GameMaths, FormatsTimes) {
    EXPECT_EQ(GameMaths::formatSecondsToTime(125 * 3600 + 61), "125:01:01");
    EXPECT_EQ(GameMaths::formatSecondsToTime(-5), "00:00:00");
    setenv("TZ", "EAST-8", 1);
    tzset();
    EXPECT_EQ(GameMaths::formatTimeToDate(1400000000), "2014-05-14 00:53:20");
}

TEST(GameMaths, EncodesCodePointsOfEveryLength) {
    const std::pair<uint32_t, std::string> cases[] = {{0x7F, "\x7F"},
                                                      {0x80, "\xC2\x80"},
                                                      {0x4E2D, "中"},
                                                      {0x1F600, "😀"},
                                                      {0x200000, "\xF8\x88\x80\x80\x80"},
                                                      {0x7FFFFFFF, "\xFD\xBF\xBF\xBF\xBF\xBF"},
                                                      {0x80000000, ""}};
    for (const auto& [codePoint, bytes] : cases) {
        std::string text = ">";
        EXPECT_EQ(enc_unicode_to_utf8_one(codePoint, text), static_cast<int>(bytes.size()));
        EXPECT_EQ(text, ">" + bytes);
    }
}
