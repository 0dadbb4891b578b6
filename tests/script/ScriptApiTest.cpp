/*
 * Runs small pieces of Lua against the bindings and compares what comes back, as text, with the
 * expected results. Several tests first put files in the sandbox or open a stage, then make a few
 * Lua globals and pass a list of steps to expectResults(). The steps share one Lua state, so an
 * object changed by one is what the next one sees, and their order matters. Calls that must be
 * refused go through errorOf(), which is matched against part of the error text.
 */
#include "script/ScriptApi.h"

#include <gmock/gmock.h>

#include "engine/widgets/ScrollView.h"
#include "platform/GamePlatformInfo.h"
#include "support/JavaHost.h"
#include "support/LuaSession.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

namespace {

using testing::HasSubstr;

/// What the bindings add to the native classes: their overloads, defaults and echoed arguments.
struct ScriptApi : testing::Test {
    /// Runs the steps in order; each is some code and its results.
    void expectResults(std::initializer_list<std::pair<const char*, const char*>> steps) const {
        // A mismatch does not stop the later steps, so one failure may cause others; start from
        // the first code that is printed.
        for (const auto& [code, expected] : steps) EXPECT_EQ(lua.run(code), expected) << code;
    }

    // Members are destroyed in reverse order, so the Lua state closes while the sandbox still
    // exists.
    Sandbox files;
    LuaSession lua{tolua_Gamelua_open};
};

TEST_F(ScriptApi, TextHelpers) {
    lua.run("S, M = StringConverter, GameMaths");
    // Numbers are cut down, not refused: 3.7 and -3.7 lose their fractions towards zero, character
    // 256 + 45 acts as 45, a hyphen, and the colour part 259 becomes 259 - 256 = 3. Width 4 with
    // fill character 48, the digit 0, turns 5 into 0005. The extra parentheses round
    // parseColor3B() keep just its first result, so its echoed text does not become another
    // argument of toString().
    expectResults({
        {"S:toString(3.7), S:toString(-3.7), S:toString(3.7, 6, 0, 32), S:toString(5, 4, 48)", "3, -3, 3.7, 0005"},
        {"S:toString(true), S:toString(true, true), S:toString(nil)", "true, yes, false"},
        {"S:toString(Size(1, 2)), S:toString((S:parseColor3B('1 2 259')))", "1.000000 2.000000, 1 2 3"},
        {"M:stringAutoReturnForLua('abcde', 1, 10)", "ab\ncd\ne, abcde, 12"},
        {"M:replaceStringWithCharacter('a_b', 95, 256 + 45, '')", "a_b, a-b"},
        {"M:replaceStringTwoForLua('#v1# of #v2#', 1, 2)", "1 of 2, #v1# of #v2#, 1, 2"},
        {"M:hasSubString('abc', 'b')", "true"},
    });
    // 2^31 is one more than a signed 32-bit integer can hold, and here the call must fail instead
    // of wrapping round.
    EXPECT_THAT(lua.errorOf("S:toString(1, 2^31)"), HasSubstr("too large"));
}

TEST_F(ScriptApi, BarsAndTheCoverSprite) {
    files.copyDemoPackage();
    Stage stage(16, 16);
    lua.run("bar, whole = Sprite:create('UI/bar_fill.png'), Rect(0, 0, 480, 20)");
    // The rectangle is 480 wide, so a share of 0.25 leaves the bar 120 wide. A nil target gives
    // false or nil, not an error. The cover is made with new() and ended with delete(), so its
    // width has to be read before that.
    expectResults({
        {"ShiftToManager:ExpSetObjectXPos(bar, whole, 0.25), bar:getContentSize().width", "true, 120"},
        {"ShiftToManager:ExpSetObjectYPos(nil, whole, 1), ShiftToManager:ExpShiftObjectToXPos(1, whole, bar, 0, 2)",
         "false, nil"},
        {"tolua.type(ShiftToManager:ExpShiftMaskToYPos(1, whole, Point(0, 0), 0, 1))", "CShiftMaskToYAction"},
        {"local shift = CShiftMaskToXAction:create(1, Point(0, 0), Point(9, 0), whole, 0)\n"
         "return shift:initWithDuration(2, Point(0, 0), Point(9, 0), whole, 1.9), shift:getDuration()",
         "true, 2"},
        {"CoverSprite():initWithTexture(nil, nil, whole)", "false"},
        {"local cover = CoverSprite:new() cover:initWithTexture(bar:getTexture(), bar:getTexture(), whole)\n"
         "cover:initProgram() cover:draw() local width = cover:getContentSize().width cover:delete() return width",
         "480"},
    });
    // The actions take their points and rect as const, the helpers their rect as plain.
    lua.run("shift = CShiftMaskToYAction:create(1, Point(0, 0), Point(9, 0), whole, 0)");
    // Argument numbers count the class or object before the colon as #1. In
    // CShiftObjectToYAction:create(1, nil, ...) the duration is therefore #2 and the nil #3. In
    // ExpSetObjectXPos(nil, nil, 0.5) the nil target, #2, passes, and the nil rectangle is what
    // gets refused.
    const std::pair<const char*, const char*> refusals[] = {
        {"CShiftObjectToYAction:create(1, nil, Point(0, 0), whole, 0)",
         "error in function 'create'.\n     argument #3 is 'nil'; 'const Point' expected."},
        {"CShiftMaskToXAction:create(1, Point(0, 0), Point(9, 0), nil, 0)",
         "argument #5 is 'nil'; 'const Rect' expected."},
        {"shift:initWithDuration(1, Point(0, 0), nil, whole, 0)", "argument #4 is 'nil'; 'const Point' expected."},
        {"ShiftToManager:ExpSetObjectXPos(nil, nil, 0.5)",
         "error in function 'ExpSetObjectXPos'.\n     argument #3 is 'nil'; 'Rect' expected."},
        {"ShiftToManager:ExpShiftMaskToYPos(1, nil, Point(0, 0), 0, 1)", "argument #3 is 'nil'; 'Rect' expected."},
    };
    for (const auto& [code, error] : refusals) EXPECT_THAT(lua.errorOf(code), HasSubstr(error)) << code;
}

TEST_F(ScriptApi, SettingsAndTheBlackBoard) {
    files.addToPackage("Varible.txt", "ImageFileQuality0 = grey.png\nFrameColor_Quality2 = 1 2 3\n");
    files.addToPackage("Other.txt", "a; 1\n");
    lua.run("settings, board, other = VaribleManager:getInstance(), BlackBoard:getInstance(), ConfigFile()");
    // A missing setting gives an empty text or the caller's default of 7, followed by the echoed
    // arguments. Quality -3 falls back to the entry for quality 0. The value read from Other.txt
    // keeps the space after its separator. On the board, 5.9 comes back as 5, and the same key may
    // later hold a boolean.
    expectResults({
        {"settings:getSetting('none')", ", none"},
        {"settings:getSetting('none', '', 7)", "7, none, , 7"},
        {"getQualityImageFile(-3), getFrameColor(2).b, getFrameNormalSpirte(2)", "grey.png, 3, nil"},
        {"other:load('Other.txt', ';', false)", "Other.txt, ;"},
        {"other:getSetting('a')", " 1, a"},
        {"board:addVarible('key', 5.9)", "true, key"},
        {"board:getVarible('key')", "5, key"},
        {"board:setVarible('key', true)", "true, key"},
        {"board:getVarible('key')", "true, key"},
        {"board:setVarible('key', 'text')", "true, key, text"},
        {"local info = GameCheckInfo(); info.mHeartAdventureVersion = 2; return info:isNeedSyncAdventureList()",
         "true"},
    });
}

TEST_F(ScriptApi, ScrollViewsAndLayouts) {
    const Stage stage;
    files.addToPackage("Card.vlay", R"(<layout><label member="mName" text="@Name"/></layout>)");
    files.addToPackage("More.lang", R"({"version": 1, "strings": [{"k": "@Name", "v": "Aria"}]})");
    lua.run(
        "view, pages, words = ScrollView:create(Size(50, 60)), LayoutManager:getInstance(), Language:getInstance()");
    // getContentOffset() returns a copy, so writing 8 to its x leaves the view at 3. Once view is
    // the container of other, making other the container of view would close a circle, and the
    // step after it checks that this was not accepted.
    expectResults({
        {"view:addChild(nil); view:addChild(Node:create(), 1, 9); return "
         "view:getContainer():getChildByTag(9):getZOrder()",
         "1"},
        {"view:setContentOffset(Point(3, 4)); view:getContentOffset().x = 8; return view:getContentOffset().x", "3"},
        {"view:setDirection(1.7); return view:getDirection() == kScrollViewDirectionVertical", "true"},
        {"other = ScrollView:create(); other:setContainer(view); view:removeFromParent(); view:setContainer(other)",
         ""},
        {"view:getContainer() ~= other", "true"},
        {"pages:getPage('None')", "nil, None"},
        {"pages:registerPage('Copy', (pages:getPage('MainFrame')))", "true, Copy"},
        {"card = LayoutManager:loadLYTFileNew('Card.vlay'); return card:getLoaded(), card:hasAnimation('x')",
         "true, false, x"},
        {"words:init('More.lang'); words:updateNode(tolua.cast(card, 'NativeNode'))", ""},
        {"tolua.cast(card:getVariable('mName'), 'LabelTTF'):getString()", "Aria"},
    });
    // No overload takes four arguments, so the error names the function itself.
    EXPECT_THAT(lua.errorOf("view:addChild(Node:create(), 1, 2, 3)"), HasSubstr("error in function 'addChild'."));
    EXPECT_THAT(lua.errorOf("view:pause(MsgToTab())"), HasSubstr("'Object' expected"));
}

TEST_F(ScriptApi, AScrollViewSwallowsTouchesOnlyIfAskedOnceItIsShown) {
    Stage stage;
    const engine::Ref<engine::ScrollView> view = engine::ScrollView::create();
    lua.engine().setGlobal("view", engine::LuaObject(view.get()));
    // Neither call may fail: the first gets nil, and the second a view that is not on the stage
    // yet, whose setting stays as it was.
    lua.run("ScriptMathToLua:setSwallowsTouches(nil); ScriptMathToLua:setSwallowsTouches(view)");
    EXPECT_FALSE(view->swallowsTouches());

    stage.add(view.get());
    lua.run("ScriptMathToLua:setSwallowsTouches(view)");
    EXPECT_TRUE(view->swallowsTouches());
}

TEST_F(ScriptApi, TheChatApplicationIsOpenedThroughTheHost) {
    JavaHost java;
    lua.run("ScriptMathToLua:showWXChat()");
    EXPECT_THAT(java.takeCalls("openWeChat"), testing::SizeIs(1));
}

TEST_F(ScriptApi, APurchaseReachesTheChannel) {
    JavaHost java;
    EXPECT_EQ(lua.run("libPlatformManager:getPlatform()"), "nil");
    GamePlatformInfo::getInstance()->registerPlatform();
    // The answer must be in place before the script asks for a serial, because generateSerial()
    // takes it from the host.
    java.answer("generateNewOrderSerial", "order-1");
    lua.run(R"(
        local purchase = BUYINFO()
        purchase.cooOrderSerial = libOS:getInstance():generateSerial()
        purchase.productId, purchase.productPrice = "gems", 6
        libPlatformManager:getPlatform():buyGoods(purchase)
    )");
    // The script sets no value for the third field, which arrives empty, and its price of 6
    // arrives as the decimal 6.0.
    EXPECT_THAT(java.takeCalls("callPlatformPay"), testing::ElementsAre(HasSubstr("(order-1, gems, , 6.0, 1.0")));
    EXPECT_EQ(lua.run("tolua.type(libOS:getInstance():getNetWork())"), "NetworkStatus");
}

}  // namespace
