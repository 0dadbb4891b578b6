/*
 * Drives script pages through their whole life: creation from a Lua module, loading of a layout,
 * events, reuse and destruction. The test module adds each event to the Lua table `events`, and
 * takeEvents() returns that list and empties it, so an expectation covers what happened since the
 * last call. Native code causes the events by taps, posted messages, packets and dialog answers. A
 * function put in `on` runs inside an event, which lets a test destroy a page at that moment.
 */
#include <gmock/gmock.h>

#include "core/messages/GameMessages.h"
#include "core/messages/MessageManager.h"
#include "engine/widgets/MenuItem.h"
#include "layout/LayoutManager.h"
#include "net/PacketManager.h"
#include "platform/libOS.h"
#include "script/LuaLayoutContainer.h"
#include "script/ScriptApi.h"
#include "script/ScriptLayoutContainer.h"
#include "shell/mainframe/MainFrame.h"
#include "support/JavaHost.h"
#include "support/LogCapture.h"
#include "support/LoopbackPeer.h"
#include "support/LuaSession.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

namespace {

using namespace std::string_literals;
using engine::Ref;
using engine::Weak;
using testing::HasSubstr;

// The tests depend on these values: taps at 200, 200 land on the button, its selector becomes the
// event name, and the timeline lasts 0.1 seconds.
constexpr char kLayout[] = R"(<layout>
    <button member="mButton" selector="onPress" size="100 100" at="200 200"/>
    <label member="mTitle" text="Hello"/>
    <scroll-view member="mList" size="100 100" at="400 400"/>
    <timeline name="Open" length="0.1"/>
</layout>)";

/// The modules "A" and "B" write their events down, and run `on[event]` when a test has set that.
constexpr char kModule[] = R"(
    local name = ...
    _G["luaCreat_" .. name] = function(page)
        _G[name] = page
        page:registerFunctionHandler(function(event, sender)
            table.insert(events, name .. "." .. event)
            if event == "luaLoad" then sender:loadVlayFile("Page.vlay") end
            if on[event] then on[event](sender) end
        end)
    end
)";

struct ScriptPage : testing::Test {
    ScriptPage() {
        files.addToPackage("Page.vlay", kLayout);
        files.addToPackage("A.lua", kModule);
        files.addToPackage("B.lua", kModule);
        lua.run("events, on = {}, {}");
    }

    // The text is joined before the table is replaced, as the return value would otherwise be
    // empty.
    std::string takeEvents() const { return lua.run("local all = table.concat(events, ' '); events = {}; return all"); }

    /// The page "A", loaded and on the stage.
    ScriptLayoutContainer* show() {
        // The events of showing the page are thrown away at the end, so a test starts with an
        // empty list.
        ScriptLayoutContainer* page = stage.add(ScriptLayoutContainer::create("A"));
        page->load();
        stage.step();
        takeEvents();
        return page;
    }

    // update() delivers the message before this returns, so callers can check the result at once.
    // The message itself is a local and is gone by then.
    static void post(int tabIndex) {
        MsgToTab message;
        message.tabIndex = tabIndex;
        MessageManager::Get()->sendMessage(&message);
        MessageManager::Get()->update();
    }

    Sandbox files;
    Stage stage;
    LuaSession lua{tolua_Gamelua_open};
};

TEST_F(ScriptPage, TheMainFrameSwitchesPagesInOrder) {
    EXPECT_EQ(lua.run("registerScriptPage('A')"), "A");
    lua.run("registerScriptPage('B')");
    MainFrame::getInstance()->_showPage("A");
    EXPECT_EQ(takeEvents(), "A.luaInit B.luaInit A.luaLoad A.luaEnter");
    MainFrame::getInstance()->_showPage("B");
    // The new page loads before the old one exits, and the old one unloads after the new one has
    // entered.
    EXPECT_EQ(takeEvents(), "B.luaLoad A.luaExit B.luaEnter A.luaUnLoad");
    // A has been unloaded, so its title is gone. B finds the label whatever the case of the name,
    // but gives nil when asked for it as a sprite.
    EXPECT_EQ(lua.run("A:getVarNode('mTitle'), B:getVarLabelTTF('MTITLE'):getString(), B:getVarSprite('mTitle')"),
              "nil, Hello, nil");
}

TEST_F(ScriptPage, ThePoolReusesAndPurgesOnlyFreePages) {
    // Weak pointers do not keep the pages alive, so the test can see the pool free one.
    const Weak<ScriptLayoutContainer> shown = stage.add(ScriptLayoutContainer::create("A", 1));
    const Weak<ScriptLayoutContainer> spare = ScriptLayoutContainer::create("A", 2);
    EXPECT_NE(shown.get(), spare.get());
    stage.step();
    takeEvents();

    // The first page is on the stage and cannot be handed out again, so the request gets the spare
    // one, with the new tag and a second luaInit.
    EXPECT_EQ(ScriptLayoutContainer::create("A", 3), spare.get());
    EXPECT_EQ(spare->getTag(), 3);
    EXPECT_EQ(takeEvents(), "A.luaInit");

    ScriptLayoutContainer::purgeCachedData();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(spare);
    // The module stored its page in the global A each time it was called, the last time for the
    // spare page, so A names the one that was just purged.
    EXPECT_EQ(lua.errorOf("A:getTag()"), "invalid 'self' in function 'getTag'");
}

TEST_F(ScriptPage, AMissingModuleGivesASilentPageAndAnEmptyNameNone) {
    LogCapture log;
    // The name contains a quote and an assignment. If it were pasted into Lua code, it would set
    // `injected`, which is checked below to be nil.
    ScriptLayoutContainer* page = ScriptLayoutContainer::create("A\" injected = true --");
    ASSERT_TRUE(page);
    EXPECT_THAT(log.take(), HasSubstr("[LUA ERROR]"));
    page->load();
    EXPECT_EQ(log.take(), "");
    EXPECT_EQ(lua.run("injected, ScriptLayoutContainer:create('')"), "nil, nil, ");
    lua.run("registerScriptPage('')");
    EXPECT_EQ(LayoutManager::Get()->getPage(""), nullptr);
}

TEST_F(ScriptPage, ClicksAndTimelineEndsBecomeEvents) {
    show();
    stage.tap({200, 200});
    lua.run("A:runAnimation('Open')");
    // 0.2 seconds is longer than the timeline, so its end falls within the run.
    stage.run(0.2f);
    EXPECT_EQ(takeEvents(), "A.onPress A.luaOnAnimationDone");
    EXPECT_EQ(lua.run("A:getCurAnimationDoneName()"), "Open");

    // A global function named after the layout file and the selector takes the click first. It
    // returns 1, and the page's own handler then hears nothing.
    lua.run("function Page_onPress(page) seen = tolua.type(page); same = tolua.cast(page, 'Node') == A; return 1 end");
    stage.tap({200, 200});
    EXPECT_EQ(takeEvents(), "");
    EXPECT_EQ(lua.run("seen, same"), "LayoutContainer, true");
}

TEST_F(ScriptPage, KeepsItsOwnCopyOfAMessageUntilItLeaves) {
    ScriptLayoutContainer* page = show();
    lua.run("A:registerMessage(MSG_TO_TAB); A:registerPacket(201)");
    post(4);
    // The posted message no longer exists, so the 4 must come from a copy held by the page. Asking
    // for the wrong message type gives nil.
    EXPECT_EQ(lua.run("MsgToTab:getTrueType(A:getMessage()).tabIndex, MsgFightEnd:getTrueType(A:getMessage())"),
              "4, nil");

    page->Exit(nullptr);
    post(5);
    PacketManager::Get()->_boardcastPacketToHandler(201, nullptr, "x");
    // The second message and the packet came after Exit(), so neither appears here.
    EXPECT_EQ(takeEvents(), "A.luaGameMessage A.luaExit");
}

TEST_F(ScriptPage, ExchangesPacketsWithZeroBytes) {
    show();
    LoopbackPeer server;
    PacketManager::Get()->init("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([&] { return server.accept(); }));
    // 'abc' has three bytes, so a length of 4 would read past its end, and -1 is no length at all.
    for (const char* length : {"4", "-1"}) {
        EXPECT_THAT(lua.errorOf("A:sendPakcet(9, 'abc', "s + length + ")"), HasSubstr("length"));
        EXPECT_THAT(lua.errorOf("PacketManager:getInstance():sendPakcet(9, 'abc', "s + length + ")"),
                    HasSubstr("length"));
    }

    // Length 3 sends "a", the zero byte and "b", leaving out "c". Length 0 means up to the first
    // zero byte, so the second packet carries just "a".
    lua.run(R"(A:registerPacket(202); A:sendPakcet(201, "a\0bc", 3, false)
               PacketManager:getInstance():sendPakcet(203, "a\0bc", 0, false))");
    const std::string expected = encodeFrame(201, "a\0b"s) + encodeFrame(203, "a");
    ASSERT_TRUE(pumpUntil([&] { return server.received().size() >= expected.size(); }));
    EXPECT_EQ(server.received(), expected);

    server.send(encodeFrame(202, "\0x\0"s));
    // Each poll empties the event list, so the condition holds in the poll that finds exactly this
    // one event.
    ASSERT_TRUE(pumpUntil([&] { return takeEvents() == "A.luaReceivePacket"; }));
    // The opcode sent is still 201, because 203 went through the manager and not through the page.
    // The received length of 3 counts both zero bytes.
    EXPECT_EQ(
        lua.run(
            "A:getSendPacketOpcode(), A:getRecPacketOpcode(), A:getRecPacketBufferLength(), A:getRecPacketBuffer()"),
        "201, 202, 3, \0x\0"s);
}

TEST_F(ScriptPage, HearsAFailureOnceForEachOpcodeButNotAClosedConnection) {
    show();
    lua.run("A:registerPacket(201); A:registerPacket(202)");
    PacketManager& packets = *PacketManager::Get();
    packets._boardcastSendFailed(201);
    // Two opcodes are registered, so the page hears one failure twice, although just 201 failed.
    EXPECT_EQ(takeEvents(), "A.luaSendPacketFailed A.luaSendPacketFailed");

    lua.run("A:removePacket(202)");
    packets._boardcastConnectionFailed("host", 1);
    packets._boardcastReceiveTimeout(5);
    packets._boardcastReceiveFailed();
    packets._boardcastPacketError(5, "");
    EXPECT_EQ(takeEvents(), "A.luaConnectFailed A.luaTimeout A.luaPacketError");
}

TEST_F(ScriptPage, HearsDialogsWhileRegistered) {
    JavaHost java;
    show();
    lua.run("A:registerLibOS(); libOS:getInstance():showInputbox(false)");
    java.answerInput("Aria");
    libOS::Get()->_boardcastMessageboxOK(12);
    lua.run("A:removeLibOS()");
    // The page has been removed as a listener, so tag 13 must not replace the 12 it kept.
    libOS::Get()->_boardcastMessageboxOK(13);
    EXPECT_EQ(takeEvents(), "A.luaInputboxEnter A.luaMessageboxEnter");
    EXPECT_EQ(lua.run("A:getInputboxContent(), A:getMessageboxTag()"), "Aria, 12");
}

TEST_F(ScriptPage, MayBeDestroyedInsideItsOwnEvent) {
    // Each case pairs an event with the native action that leads to it.
    const std::pair<std::string, std::function<void(ScriptLayoutContainer&)>> cases[] = {
        {"onPress",
         [&](auto&) {
             stage.tap({200, 200});
         }},
        {"luaGameMessage", [&](auto&) { post(1); }},
        {"luaUnLoad", [&](auto& page) { page.unload(); }},
    };
    for (const auto& [event, cause] : cases) {
        const Weak<ScriptLayoutContainer> page = show();
        // `on` is emptied first because unload() raises luaUnLoad from inside the handler, which
        // would otherwise call the same function again.
        lua.run("A:registerMessage(MSG_TO_TAB); on = {}; function on." + event + R"((page)
            on = {}; page:unload(); page:removeFromParent(); ScriptLayoutContainer:purgeCachedData() end)");
        cause(*page.get());
        // The page may still be in use when its event purges the pool, so a further step and purge
        // follow before it is expected to be gone.
        stage.step();
        ScriptLayoutContainer::purgeCachedData();
        EXPECT_FALSE(page) << event;
    }
}

TEST_F(ScriptPage, FindsOtherPagesByTag) {
    // The plain node in the middle has tag 2 like the inner page, so both searches show that nodes
    // which are not pages are passed over.
    lua.run(
        R"(outer, between, inner = ScriptLayoutContainer:create("A", 1), Node:create(), ScriptLayoutContainer:create("B", 2)
               outer:addChild(between, 0, 2); between:addChild(inner))");
    EXPECT_EQ(
        lua.run("outer:searchChildByTag(2) == inner, inner:searchParentByTag(1) == outer, inner:searchParentByTag(2)"),
        "true, true, nil");
}

TEST_F(ScriptPage, FillsARecyclingListWhoseViewsAndEntriesEndWithIt) {
    show();
    files.addToPackage("Row.vlay", R"(<layout size="100 50"/>)");
    lua.run(R"(
        list, shown = ReViScrollViewFacade:new(A:getVarScrollView("mList")), {}
        list:init(1)
        for index = 0, 9 do
            entry = ReViSvItemData:new()
            entry.m_iIdx, entry.m_ptPosition = index, Point(0, index * 50)
            if index < list:getMaxDynamicControledItemViewsNum() then
                item = ScriptContentBase:create("Row.vlay")
                item:registerFunctionHandler(function(_, row) table.insert(shown, row:getItemDate().m_iIdx) end)
                list:addItem(entry, item.__ReViSvItemNodeFacade__)
            else
                list:addItem(entry)
            end
        end
        list:setDynamicItemsStartPosition(4)
    )");
    stage.step();
    // Rows 3, 4 and 5 are filled round start position 4. `item` is the last of the three views and
    // shows entry 5, at 5 * 50 = 250. `entry` was left at index 9, which has no view, hence the
    // nil.
    EXPECT_EQ(lua.run("table.concat(shown), item:getPositionY(), list:findItemNodeByItemData(entry)"), "345, 250, nil");
    EXPECT_EQ(lua.run("list:findItemNodeByIndex(2) == item.__ReViSvItemNodeFacade__"), "true");

    // The list is deleted from a row's handler while it is being refilled. It owns its views and
    // entries, so both variables are invalid afterwards.
    lua.run("item:registerFunctionHandler(function() list:delete() end); list:setDynamicItemsStartPosition(0)");
    EXPECT_THAT(lua.errorOf("item:getTag()"), HasSubstr("invalid 'self'"));
    EXPECT_THAT(lua.errorOf("entry.m_iIdx"), HasSubstr("invalid 'self'"));
}

TEST_F(ScriptPage, TheSimplerPageRunsItsFileAndCallsAHandlerForEachEvent) {
    files.addToPackage("Page.lua",
                       "function note(name, page) table.insert(events, name .. ':' .. tolua.type(page)) end");
    EXPECT_EQ(LuaLayoutContainer::create(""), nullptr);
    LuaLayoutContainer* page = stage.add(LuaLayoutContainer::create("Page.vlay"));
    EXPECT_EQ(LuaLayoutContainer::lualink(), page);
    // Creating the page ran Page.lua, which defines note(), so the handlers can be looked up from
    // here on.
    page->registerScriptHandler(LuaLayoutContainer::Event::Enter, lua.handler("note"));
    page->registerScriptHandler(LuaLayoutContainer::Event::Unload, lua.handler("note"));
    page->registerFunctionHandler("onPress", lua.handler("error"));
    // This replaces the handler above; had error() stayed, the tap would raise an error.
    page->registerFunctionHandler("onPress", lua.handler("note"));

    page->Enter(nullptr);
    page->Execute(nullptr);
    stage.tap({200, 200});
    page->unload();
    // Enter and unload pass no page, so their type is nil, while the click passes one. Execute()
    // has no handler and leaves no entry.
    EXPECT_EQ(takeEvents(), "enter:nil onPress:LuaLayoutContainer unload:nil");
    EXPECT_FALSE(page->getLoaded());
}

}  // namespace
