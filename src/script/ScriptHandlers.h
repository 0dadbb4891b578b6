#pragma once

#include "core/messages/GameMessage.h"
#include "engine/lua/LuaHandler.h"
#include "script/ScriptPacketReceiver.h"

/// Lets a script that is not a page receive one opcode, and every failure of the connection, for as long as this lives.
/// The function gets the event's name and this handler.
class PacketScriptHandler : public engine::Object, public ScriptPacketReceiver {
public:
    PacketScriptHandler(int opcode, engine::LuaHandler handler);

    using ScriptPacketReceiver::onReceivePacket;
    void onReceivePacket(int opcode, const ProtocolMessage* message, const std::string& body) override;

private:
    void sendEvent(std::string_view name) override;

    engine::LuaHandler mScriptHandler;
};

/// Lets a script that is not a page receive the game messages that it registers this handler for. The function gets
/// "luaReceiveMassage" and the message, which lives only for the call.
class MessageScriptHandler : public MessageHandler {
public:
    explicit MessageScriptHandler(engine::LuaHandler handler) : mScriptHandler(std::move(handler)) {}

    void onReceiveMassage(const GameMessage* message) override;

private:
    engine::LuaHandler mScriptHandler;
};
