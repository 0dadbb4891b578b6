/*
 * Carries packets and game messages to a Lua function held by the handler itself.
 */
#include "script/ScriptHandlers.h"

#include <google/protobuf/message.h>

#include "net/PacketManager.h"

PacketScriptHandler::PacketScriptHandler(int opcode, engine::LuaHandler handler)
    : ScriptPacketReceiver(opcode), mScriptHandler(std::move(handler)) {
    PacketManager::Get()->registerPacketHandler(opcode, this);
}

void PacketScriptHandler::onReceivePacket(int opcode, const ProtocolMessage* message, const std::string& body) {
    // Scripts read packets as bytes, so a parsed message is serialized again. The partial variant
    // also accepts a message whose required fields are unset.
    onReceivePacket(opcode, message ? message->SerializePartialAsString() : body);
}

void PacketScriptHandler::sendEvent(std::string_view name) {
    mScriptHandler.sendEvent(name, this, "PacketScriptHandler");
}

void MessageScriptHandler::onReceiveMassage(const GameMessage* message) {
    mScriptHandler.sendEvent("luaReceiveMassage", message, "GameMessage");
}
