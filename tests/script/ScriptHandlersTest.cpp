/*
 * Checks how long script handlers and posted messages live, and who owns them, while native code
 * is calling into Lua. Events are started from C++ through the packet manager or from Lua through
 * the message bus, and the handlers append to the Lua global `log`, which the tests then read. A
 * posted message is delivered by the bus's update(), so the tests can collect garbage or post
 * again between the two.
 */
#include <gmock/gmock.h>

#include "Protobuf/SysProtocol.pb.h"
#include "net/PacketManager.h"
#include "script/ScriptApi.h"
#include "support/LuaSession.h"

namespace {

using namespace std::string_literals;
using testing::HasSubstr;

struct ScriptHandlers : testing::Test {
    ScriptHandlers() { lua.run("bus, log = MessageManager:getInstance(), ''"); }

    static void deliver(int opcode, const std::string& body, const ProtocolMessage* message = nullptr) {
        PacketManager::Get()->_boardcastPacketToHandler(opcode, message, body);
    }

    LuaSession lua{tolua_Gamelua_open};
};

TEST_F(ScriptHandlers, APacketHandlerGetsItsOpcodeAndEveryFailure) {
    lua.run(R"(handler = PacketScriptHandler:new(120, function(event, self)
        log = log .. event .. "(" .. self:getRecPacketBuffer() .. ") " end))");
    // The s suffix keeps the zero byte; a plain literal would end at "a" when turned into a
    // string.
    deliver(120, "a\0b"s);
    deliver(121, "other");
    // The timeout is for opcode 7, yet the handler for 120 hears it, and its buffer still holds
    // the last packet.
    PacketManager::Get()->_boardcastReceiveTimeout(7);
    EXPECT_EQ(lua.run("log"), "luaReceivePacket(a\0b) luaTimeout(a\0b) "s);

    KTHeartBeat beat;
    beat.set_timestamp(5);
    // The body is empty here, so the buffer can match only if it is filled from the message
    // object.
    deliver(120, "", &beat);
    EXPECT_EQ(lua.run("handler:getRecPacketBuffer()"), beat.SerializeAsString());

    lua.run("log = ''; PacketManager:getInstance():removePacketHandler(handler.__PacketHandler__)");
    deliver(120, "x");
    EXPECT_EQ(lua.run("log"), "");
}

TEST_F(ScriptHandlers, AHandlerMayBeDeletedOrCollectedInsideItsOwnEvent) {
    // Those marked "p" and "m" end inside their own event, by delete() or by losing their last
    // reference, and those marked "k" stay. The second "m" also collects garbage while it is still
    // running.
    lua.run(R"(
        PacketScriptHandler:new(120, function(_, self) log = log .. "p"; self:delete() end)
        PacketScriptHandler:new(120, function() log = log .. "k" end)
        held = { PacketScriptHandler(120, function() log = log .. "p"; held[1] = nil end) }
        local function listen(handler) bus:regisiterMessageHandler(13, handler); return handler end
        deleted = listen(MessageScriptHandler:new(function() log = log .. "m"; deleted:delete() end))
        held[2] = listen(MessageScriptHandler(function() log = log .. "m"; held[2] = nil; collectgarbage() end))
        listen(MessageScriptHandler:new(function() log = log .. "k" end))
    )");
    // Sorting the letters keeps the test independent of the order in which handlers are called.
    const auto heardInOneRound = [&] {
        deliver(120, "x");
        std::string heard = lua.run("bus:sendMessageForScript(GameScriptMessage:new(13)); bus:update(); return log");
        lua.run("log = ''");
        lua.collectGarbage();
        std::sort(heard.begin(), heard.end());
        return heard;
    };
    EXPECT_EQ(heardInOneRound(), "kkmmpp");
    EXPECT_EQ(heardInOneRound(), "kk");
}

TEST_F(ScriptHandlers, APostedMessageBelongsToTheBus) {
    lua.run(R"(bus:regisiterMessageHandler(MSG_TO_TAB, MessageScriptHandler:new(function(event, message)
        log = event .. " " .. MsgToTab:getTrueType(message).tabIndex
        copy, reposted = message:clone(), pcall(bus.sendMessageForScript, bus, message)
    end)))");
    // The third way uses the copy that the handler made in the pass before, so it cannot come
    // first.
    for (const char* made : {"MsgToTab:new()", "MsgToTab:new_local()", "MsgToTab:getTrueType(copy)"}) {
        SCOPED_TRACE(made);
        lua.run("log = ''; message = "s + made + "; message.tabIndex = 3; bus:sendMessageForScript(message)");
        // The message is still waiting in the bus, which owns it now, so a second post is refused.
        EXPECT_THAT(lua.errorOf("bus:sendMessageForScript(message)"), HasSubstr("not the script's to post"));
        lua.run("bus:update()");
        EXPECT_EQ(lua.run("log, reposted, copy:getTypeId()"), "luaReceiveMassage 3, false, 25");
        // Delivery ends the message, and the script's variable is left pointing at nothing usable.
        EXPECT_THAT(lua.errorOf("message.tabIndex"), HasSubstr("invalid 'self'"));
        EXPECT_THAT(lua.errorOf("bus:sendMessageForScript(message)"), HasSubstr("no longer exists"));
    }

    // No variable holds this message, so it survives the collection only if posting took it away
    // from Lua.
    lua.run("log = ''; bus:sendMessageForScript(MsgToTab())");
    lua.collectGarbage();
    EXPECT_EQ(lua.run("bus:update(); return log"), "luaReceiveMassage 0");
}

}  // namespace
