/*
 * Checks the timing of actions by stepping a Stage by hand, with frames that end inside an action
 * or span several. Time left over from one step must flow into the next, and end values must be
 * hit exactly. note() makes an instant action that adds its letter to calls, which then shows what
 * ran and in which order.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "support/Stage.h"

using namespace engine;
using namespace engine::actions;

namespace {

struct ActionTest : testing::Test {
    ActionInterval* note(char letter) {
        return call([this, letter] { calls += letter; });
    }

    Stage stage{16, 16};
    Node* node = stage.add(Node::create());
    std::string calls;
};

TEST_F(ActionTest, ChangesGoFromWhereTheNodeIsToExactlyTheirEnd) {
    node->setPosition({10, 0});
    node->setRotation(350);
    node->setOpacity(100);
    node->runAction(spawn({moveTo(1, {20.1f, 40}), scaleTo(1, 3, 5), rotateTo(1, 10), fadeTo(0.5f, 200)}));

    stage.step(0.25f);
    // A quarter of the way: y is 10 of 40 and the scale 2 on its way from 1 to 5. The rotation
    // takes the short way from 350 to 10, so it stands at -5.
    EXPECT_NEAR(node->getPositionY(), 10, 1e-4);
    EXPECT_NEAR(node->getScaleY(), 2, 1e-4);
    EXPECT_NEAR(node->getRotation(), -5, 1e-4);
    EXPECT_EQ(node->getOpacity(), 150);

    stage.run(0.75f);
    EXPECT_EQ(node->getPosition(), (Point{20.1f, 40}));
    EXPECT_EQ(node->getRotation(), 10);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ALongFrameSkipsNoStep) {
    // The null entry is skipped and does not end the sequence.
    node->runAction(sequence({note('a'), repeat(sequence({moveBy(1, {10, 0}), note('b')}), 3), nullptr, note('c')}));
    // 2.5 seconds finish two rounds and half of the third, hence two b and x at 25.
    stage.step(2.5f);
    EXPECT_EQ(calls, "abb");
    EXPECT_NEAR(node->getPositionX(), 25, 1e-4);
    stage.step(100);
    EXPECT_EQ(calls, "abbbc");
    EXPECT_EQ(node->getPositionX(), 30);
}

TEST_F(ActionTest, EndlessRepeatsCarryTimeOverAndSurviveTakingNone) {
    node->runAction(repeatForever(rotateBy(1, 100)))->setTag(7);
    node->runAction(repeatForever(note('a')));
    // Three frames make 2.25 seconds, or 225 degrees. The instant action takes no time, so it runs
    // once a frame instead of looping forever.
    for (int frame = 0; frame < 3; ++frame) stage.step(0.75f);
    node->stopActionByTag(7);
    stage.step(1);
    EXPECT_NEAR(node->getRotation(), 225, 1e-3);
    EXPECT_EQ(calls, "aaaa");
}

TEST_F(ActionTest, EasingSpansAWholeSequence) {
    node->runAction(eased(Easing::In, sequence({delay(1), moveTo(1, {100, 0})})));
    // The curve squares the progress of the whole two seconds: 0.625 becomes 0.39, still within
    // the delay. At 1.5 seconds, 0.75 becomes 0.5625, which is 0.125 seconds into the move.
    stage.step(1.25f);
    EXPECT_EQ(node->getPositionX(), 0);
    stage.step(0.25f);
    EXPECT_NEAR(node->getPositionX(), 12.5, 1e-3);
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const char* name : {"linear", "in", "out", "inOut", "sineIn", "sineOut", "sineInOut", "backIn", "backOut",
                             "elasticOut", "bounceOut"}) {
        const Easing easing = easingNamed(name).value();
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(ease(easing, i / 1000.0f), ease(easing, (i + 1) / 1000.0f), 0.02) << name << " at " << i;
        }
    }
}

TEST_F(ActionTest, ACallMayDestroyItsNode) {
    // Drops the pool's hold on the node, so that removing it from its parent destroys it during
    // the call.
    autoreleasePool::drain();
    const Weak<Node> watched(node);
    node->runAction(sequence({callWithNode([](Node& self) { self.removeFromParent(); }), note('a')}));
    node->runAction(note('b'));
    autoreleasePool::drain();
    stage.step();
    EXPECT_FALSE(watched);
    EXPECT_EQ(calls, "");
}

TEST_F(ActionTest, ACallMayRestartOrReplaceItsOwnSequence) {
    Action* whole = nullptr;
    const auto twiceThenOther = [&] {
        // The first pass restarts the sequence; on the second, calls is "aa", so it is replaced.
        // The b is never reached.
        if (calls == "a") {
            node->runAction(whole);
        } else {
            node->stopAllActions();
            node->runAction(note('c'));
        }
    };
    whole = node->runAction(sequence({note('a'), call(twiceThenOther), note('b')}));
    stage.run(0.1f);
    EXPECT_EQ(calls, "aac");
}

}  // namespace
