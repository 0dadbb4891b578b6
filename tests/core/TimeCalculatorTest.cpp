#include "core/TimeCalculator.h"

#include <gtest/gtest.h>

TEST(TimeCalculator, CountdownsStandStillBetweenUpdatesAndStopAtZero) {
    TimeCalculator timers;
    // Until its first update the calculator stands at the start of 1970, so that update jumps decades ahead.
    timers.createTimeCalcultor("cooldown", 60);
    EXPECT_EQ(timers.getTimeLeft("cooldown"), 60);

    timers.update();
    int64_t left = 0;
    EXPECT_EQ(timers.getTimeLeft("cooldown"), 0);
    EXPECT_TRUE(timers.getTimeLeft("cooldown", left));
    EXPECT_NEAR(left, 60 - std::time(nullptr), 5);

    timers.createTimeCalcultor("cooldown", 10);
    EXPECT_EQ(timers.getTimeLeft("cooldown"), 10);

    timers.removeTimeCalcultor("cooldown");
    EXPECT_EQ(timers.getTimeLeft("cooldown"), -1);
    EXPECT_FALSE(timers.getTimeLeft("cooldown", left));
}
