/*
 * Drives a scheduler by hand and compares the letters or times its callbacks record.
 */
#include "engine/scene/Scheduler.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

struct SchedulerTest : testing::Test {
    Scheduler::Callback note(char letter) {
        return [this, letter](float) { calls += letter; };
    }

    Scheduler scheduler;
    std::string calls;
};

TEST_F(SchedulerTest, RunsByPriorityThenByArrival) {
    const auto b = scheduler.everyFrame(note('b'));
    const auto d = scheduler.everyFrame(note('d'), 1);
    scheduler.update(0);
    const auto c = scheduler.everyFrame(note('c'));
    const auto a = scheduler.everyFrame(note('a'), -1);
    scheduler.update(0);
    // The first update gives `bd`. The later arrivals are then sorted in: `a` by its priority of
    // -1, `c` after `b`, which has the same priority.
    EXPECT_EQ(calls, "bdabcd");
}

TEST_F(SchedulerTest, TimeStandsStillForAPausedCall) {
    std::vector<float> frames;
    auto call = scheduler.everyFrame([&](float seconds) { frames.push_back(seconds); });
    scheduler.update(0.75f);
    call.setPaused(true);
    scheduler.update(10);
    call.setPaused(false);
    scheduler.update(0.5f);
    EXPECT_THAT(frames, testing::ElementsAre(0.75f, 0.5f));
}

TEST_F(SchedulerTest, ACallbackMayCancelAndScheduleCalls) {
    ScheduledCall first, second, third;
    // The word is too long for most strings to hold in place, and it is read after
    // `first.cancel()`, so a running callback must be kept until it returns.
    first = scheduler.everyFrame([&, word = std::string(40, 'a')](float) {
        first.cancel();
        second.cancel();
        third = scheduler.everyFrame(note('c'));
        calls += word.back();
    });
    second = scheduler.everyFrame(note('b'));
    scheduler.update(0);
    // `second` is cancelled before its turn, and `third` has to wait for the next update.
    EXPECT_EQ(calls, "a");
    scheduler.update(0);
    // Giving up the handle ends the call, so the last update adds nothing.
    third = {};
    scheduler.update(0);
    EXPECT_EQ(calls, "ac");
}

}  // namespace
