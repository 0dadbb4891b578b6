/*
 * Runs Lua scripts against a live stage and checks how nodes, actions and menu buttons behave
 * while scripts hold them. The fixture hands the stage's scene to Lua as the global `scene`. A
 * test builds nodes in a script, lets time pass or taps through the stage, then reads the outcome
 * back.
 */
#include <gtest/gtest.h>

#include "support/LuaSession.h"
#include "support/Stage.h"

namespace {

struct EngineTypes : testing::Test {
    EngineTypes() { lua.engine().setGlobal("scene", engine::LuaObject(static_cast<engine::Node*>(&stage.scene()))); }

    // Declared before `lua`, so it is built first and outlives the Lua session, whose global
    // `scene` points into it.
    Stage stage;
    LuaSession lua;
};

TEST_F(EngineTypes, ANodeLivesOnlyWhileItHasAParent) {
    lua.run("kept, dropped = LabelTTF:create('a', '', 20), Node:create(); scene:addChild(kept, 1, 7)");
    stage.step();
    EXPECT_EQ(lua.run("scene:getChildByTag(7) == kept, kept:getString()"), "true, a");
    EXPECT_EQ(lua.errorOf("dropped:getTag()"), "invalid 'self' in function 'getTag'");

    lua.run("kept:removeFromParent()");
    EXPECT_EQ(lua.errorOf("kept:setString('b')"), "invalid 'self' in function 'setString'");
}

TEST_F(EngineTypes, ActionsMoveANodeAndCallBack) {
    lua.run(R"(
        local node = Node:create()
        scene:addChild(node)
        node:setPosition(10, 0)
        node:runAction(Actions:sequence(
            Actions:eased("sineOut", Actions:moveBy(0.1, Point(5, 20))),
            Actions:call(function(target) arrived = target:getPosition(); target:removeFromParent() end)))
    )");
    // Runs past the 0.1 second move: x goes from 10 by 5 to 15 and y from 0 to 20, and then the
    // callback stores the position and removes the node.
    stage.run(0.2f);
    EXPECT_EQ(lua.run("arrived.x, arrived.y, scene:getChildrenCount()"), "15, 20, 0");
}

TEST_F(EngineTypes, AnActionUsedTwiceAtOnceSurvivesTheEndOfOneUse) {
    lua.run(R"(
        local move, first = Actions:moveBy(1, Point(5, 5)), Node:create()
        second = Node:create()
        scene:addChild(first)
        scene:addChild(second)
        first:runAction(Actions:sequence(move, Actions:delay(1)))
        second:runAction(Actions:sequence(move, Actions:delay(1)))
    )");
    stage.step();
    lua.run("second:removeFromParent()");
    // Longer than the 1 second move plus the 1 second delay, so the first node's sequence has had
    // time to end.
    stage.run(2.1f);
    EXPECT_EQ(stage.scene().getChildren().front()->numberOfRunningActions(), 0U);
}

TEST_F(EngineTypes, AButtonMayReplaceItsOwnCallback) {
    lua.run(R"(
        local menu, button = Menu:create(), MenuItemImage:create("")
        button:setContentSize(Size(100, 100))
        button:setPosition(Point(200, 200))
        button:setCallback(function(sender)
            clicks = "first"
            sender:setCallback(function() clicks = clicks .. " second" end)
        end)
        menu:addChild(button)
        scene:addChild(menu)
    )");
    stage.tap({200, 200});
    stage.tap({200, 200});
    EXPECT_EQ(lua.run("clicks"), "first second");
}

}  // namespace
