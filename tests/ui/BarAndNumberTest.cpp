/*
 * Checks the actions that trim a bar or move a mask by a ratio, and the one that rolls a label's
 * number. Bar tests run an action to half its time and compare texture rectangle and position, or
 * set a ratio at once and look at the quarters. Number tests compare the label's text.
 */
#include "EffectStage.h"
#include "engine/actions/Actions.h"
#include "engine/text/LabelBMFont.h"
#include "ui/actions/NumberChangeAction.h"
#include "ui/actions/ShiftToManager.h"

using namespace engine;

namespace {

using Bars = EffectStage;
using NumberRoll = EffectStage;

constexpr Rect kBar{{0, 0}, {200, 100}};

TEST_F(Bars, ShiftsTrimTheBarAndMoveTheMask) {
    Sprite* sprite = stage.add(spriteOf(quartersImage(200, 100)));
    // Halfway from 0.125 to 0.625 is 0.375: 37.5 of 100 is cut to 37, and the rectangle starts at
    // 63. The mask going from 1 to 0.5 is at 0.75, so 25 is left and y is 5 + 75. The first two
    // cases leave the position alone and must come before the masks, which set it.
    const std::tuple<Ref<Action>, Rect, Point> halfway[] = {
        {ShiftToManager::ExpShiftObjectToXPos(1, kBar, sprite, 0.25f, 0.75f), {{0, 0}, {100, 100}}, kMiddle},
        {ShiftToManager::ExpShiftObjectToYPos(1, kBar, sprite, 0.125f, 0.625f), {{0, 63}, {200, 37}}, kMiddle},
        {ShiftToManager::ExpShiftMaskToYPos(1, kBar, {5, 5}, 1, 0.5f), {{0, 0}, {200, 25}}, {5, 80}},
        {CShiftMaskToXAction::create(1, {0, 7}, {100, 7}, kBar, 20), {{70, 0}, {130, 100}}, {50, 7}},
    };
    for (const auto& [action, rect, position] : halfway) {
        stage.scene().runAction(action.get());  // No sprite, and so left alone.
        stage.step();
        sprite->runAction(action.get());
        stage.step(0.5f);
        EXPECT_EQ(sprite->getTextureRect(), rect);
        EXPECT_EQ(sprite->getPosition(), position);
        sprite->stopAllActions();
    }
    EXPECT_EQ(stage.scene().getPosition(), Point{});
}

TEST_F(Bars, AreSetByARatioFromZeroToOne) {
    const Rect bar{{0, 0}, kFrameSize};
    Sprite* sprite = stage.add(spriteOf(quartersImage(64, 64)));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition({0, 0});
    // The right half of the picture is kept and drawn from the left edge, so green and white land
    // in the left quarters.
    ShiftToManager::ExpSetObjectXPos(sprite, bar, 0.5f);
    EXPECT_EQ(quarters(), "g.w.");
    ShiftToManager::ExpSetObjectYPos(sprite, bar, 0.5f);
    EXPECT_EQ(quarters(), "..bw");
    ShiftToManager::ExpSetMaskYPos(sprite, bar, {0, 0}, 0.5f);
    EXPECT_EQ(quarters(), "rg..");

    EXPECT_TRUE(ShiftToManager::ExpSetObjectXPos(sprite, bar, 1));
    EXPECT_FALSE(ShiftToManager::ExpSetObjectXPos(nullptr, bar, 1));
    for (const float ratio : {1.01f, -0.01f, NAN}) {
        EXPECT_FALSE(ShiftToManager::ExpSetMaskYPos(sprite, bar, {}, ratio));
        EXPECT_FALSE(ShiftToManager::ExpShiftObjectToXPos(1, bar, sprite, 0, ratio));
    }
}

TEST_F(NumberRoll, RollsEvenlyFromWhatTheLabelShows) {
    // Text that is no number counts as 0. The easing doesn't bend the roll: half the time shows
    // half the way.
    for (const auto& [start, halfway] : {std::pair{"120", "170"}, {"many", "110"}}) {
        auto* label = stage.add(LabelBMFont::create(start, "fonts/text.fnt"));
        label->runAction(actions::eased(Easing::In, NumberChangeAction::create(1, 220, 0)->copyWithZone()));
        stage.step(0.5f);
        EXPECT_EQ(label->getString(), halfway);
        stage.step(0.7f);
        EXPECT_EQ(label->getString(), "220");
    }
}

TEST_F(NumberRoll, AnyValueFitsItsText) {
    // The fraction is cut, not rounded, and shows seven decimals where nine are asked for; 1e25
    // stops at 1e20. With no duration the text is set by runAction itself, without a step.
    const std::tuple<float, int, const char*> cases[] = {
        {99.9f, 0, "99"},
        {-2.5f, 0, "-2"},
        {-0.5f, 0, "0"},
        {0x1p40f, 0, "1099511627776"},
        {12.5f, 9, "12.5000000"},
        {1e25f, 2, "100000000000000000000.00"},
        {-0x1p100f, 2, "-1267650600228229401496703205376.00"},
    };
    auto* label = LabelBMFont::create("", "fonts/text.fnt");
    for (const auto& [value, precision, text] : cases) {
        label->runAction(NumberChangeAction::create(0, value, precision));
        EXPECT_EQ(label->getString(), text);
    }
}

}  // namespace
