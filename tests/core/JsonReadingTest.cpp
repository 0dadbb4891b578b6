/*
 * Checks that the JSON helpers give an empty result, not a converted value, for malformed text,
 * missing members and values of the wrong type or range.
 */
#include "core/JsonReading.h"

#include <gtest/gtest.h>

TEST(JsonReading, RefusesWhatIsNotJson) {
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string(5000, '[')}) {
        EXPECT_FALSE(json::parse(text));
    }
}

TEST(JsonReading, AValueOfTheWrongTypeIsMissing) {
    const Json::Value root = json::parse(R"({"n": -1, "big": 5000000000, "s": "", "list": [1], "none": {}})").value();
    EXPECT_EQ(json::get<int>(root, "n"), -1);
    EXPECT_EQ(json::get<uint64_t>(root, "big"), 5000000000U);
    EXPECT_FALSE(json::get<unsigned>(root, "n"));
    // 5000000000 does not fit a 32-bit int, so it counts as missing here although it reads as
    // uint64_t.
    EXPECT_FALSE(json::get<int>(root, "big"));
    EXPECT_FALSE(json::get<std::string>(root, "n"));
    EXPECT_FALSE(json::get<int>(root["list"], "n"));
    EXPECT_EQ(json::array(root, "list").size(), 1U);
    EXPECT_EQ(json::array(root, "s").size(), 0U);
    EXPECT_TRUE(json::has(root, "s"));
    EXPECT_FALSE(json::has(root, "none"));

    int kept = 3;
    // A failed read leaves the variable alone.
    EXPECT_FALSE(json::read(root, "s", kept));
    EXPECT_EQ(kept, 3);
}
