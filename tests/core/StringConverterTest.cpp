/*
 * Checks how numbers, booleans, shapes and lists are written as text and read back, above all
 * where fields are missing, padded or out of range.
 */
#include "core/text/StringConverter.h"

#include <gtest/gtest.h>

using Converter = StringConverter;

TEST(StringConverter, FormatsNumbers) {
    EXPECT_EQ(Converter::toString(5, 4, '0'), "0005");
    EXPECT_EQ(Converter::toString(255U, 0, ' ', std::ios::hex), "ff");
    // Without std::ios::fixed the precision counts significant digits; with it, decimals.
    EXPECT_EQ(Converter::toString(3.14159F, 3, 6), "  3.14");
    EXPECT_EQ(Converter::toString(2.0F, 2, 0, ' ', std::ios::fixed), "2.00");
    EXPECT_EQ(Converter::toString(false, true), "no");
}

TEST(StringConverter, ParsesTheStartOfATextOrFallsBack) {
    // Reading skips leading blanks and stops at the first character that does not belong. No
    // digits, or a number too large for int, give the fallback 7.
    const std::pair<std::string, int> cases[] = {{" 12abc", 12}, {"-3", -3}, {"abc", 7}, {"", 7}, {"99999999999", 7}};
    for (const auto& [text, value] : cases) EXPECT_EQ(Converter::parseInt(text, 7), value) << text;
    EXPECT_EQ(Converter::parseInt64("99999999999"), 99999999999);
    EXPECT_TRUE(Converter::parseBool("yes"));
    EXPECT_FALSE(Converter::parseBool("0", true));
    EXPECT_FALSE(Converter::parseBool("True"));
}

TEST(StringConverter, MissingFieldsAreZero) {
    EXPECT_EQ(Converter::toString(Converter::parseRect("1 2.5 -3")), "1.000000 2.500000 -3.000000 0.000000");
    EXPECT_EQ(Converter::toString(Converter::parsePoint("4,5")), "4.000000 0.000000");
    EXPECT_EQ(Converter::toString(Converter::parseSize("4 5")), "4.000000 5.000000");
    // Channels wrap to a byte: 257 becomes 1 and -1 becomes 255.
    EXPECT_EQ(Converter::toString(Converter::parseColor3B("257 -1")), "1 255 0");
}

TEST(StringConverter, ListsAppendEveryField) {
    std::vector<unsigned> numbers;
    Converter::parseVector("1_2,3", numbers);
    // Only underscores split here, so "4__5,6" gives 4, 0 for the empty field, and 5.
    Converter::parseVectorForUnderline("4__5,6", numbers);
    Converter::parseVectorForColon("7:8", numbers);
    EXPECT_EQ(numbers, (std::vector<unsigned>{1, 2, 3, 4, 0, 5, 7, 8}));
}
