/*
 * Checks object lifetime through strong, weak and pooled references, and UTF-8 decoding and
 * encoding in both directions.
 */
#include <gtest/gtest.h>

#include "engine/base/Object.h"
#include "engine/base/Utf8.h"

namespace engine {
namespace {

TEST(Objects, ThePoolKeepsOnlyWhatSomebodyHolds) {
    const Weak<Object> dropped = create<Object>();
    const Ref<Object> kept = create<Object>();
    EXPECT_TRUE(dropped);
    autoreleasePool::drain();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(kept->referenceCount(), 1);
}

TEST(Objects, ADestructorMayReferToItsOwnObject) {
    static int destructions = 0;
    struct SelfHolder : Object {
        ~SelfHolder() override {
            // Taking and dropping a reference brings the count back to zero during destruction; a
            // second delete would raise the counter to 2.
            const Ref<Object> passing(this);
            ++destructions;
        }
    };
    makeRef<SelfHolder>();
    EXPECT_EQ(destructions, 1);
}

TEST(Utf8, RoundTripsEveryLengthAndReplacesInvalidBytes) {
    EXPECT_EQ(decodeUtf8("aé龙😀"), U"aé龙😀");
    EXPECT_EQ(encodeUtf8(U"aé龙😀"), "aé龙😀");
    // One replacement per bad byte, not per sequence: the three bytes of the encoded surrogate ED
    // A0 80 give three, and the "a" behind them survives.
    for (const std::string invalid : {"\x80", "\xC0\x80", "\xE9\xBE", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(decodeUtf8(invalid + "a"), std::u32string(invalid.size(), kReplacementCharacter) + U"a");
    }
}

}  // namespace
}  // namespace engine
