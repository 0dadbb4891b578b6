/*
 * Opens the network layer to Lua: sending packets, registering handlers for incoming ones, and
 * driving the login packet. Free functions adapt the calls whose C++ form is overloaded or takes a
 * raw pointer, and the rest are bound directly.
 */
#include "engine/lua/Module.h"
#include "net/PacketManager.h"
#include "script/ScriptHandlers.h"
#include "script/api/Families.h"
#include "shell/connection/LoginPacket.h"

namespace {

using namespace engine::lua;

// Cuts the body to length before taking its pointer, so pointer and length describe the same
// range: a 10-byte body with length 4 sends the first 4 bytes. Scripts may leave out wait, which
// then is true.
void sendPakcet(PacketManager& packets, int opcode, Bytes body, int length, bool wait) {
    packets.sendPakcet(opcode, body.first(length).data(), length, wait);
}

// Named separately because the overloaded removePacketHandler has no single address; this one
// removes the handler from one opcode.
void removeFromOpcode(PacketManager& packets, int opcode, PacketHandler* handler) {
    packets.removePacketHandler(opcode, handler);
}

// The overload without an opcode, bound under the same script name.
void removeFromAll(PacketManager& packets, PacketHandler* handler) { packets.removePacketHandler(handler); }

}  // namespace

void api::bindPackets(Module& module) {
    module.type<PacketManager>("PacketManager")
        .function("getInstance", &PacketManager::getInstance)
        .method("disconnect", &PacketManager::disconnect)
        .method("registerPacketHandler", &PacketManager::registerPacketHandler, orNil)
        .method("nameToOpcode", &PacketManager::nameToOpcode)
        .method("removePacketHandler", removeFromOpcode, orNil)
        .method("removePacketHandler", removeFromAll, orNil)
        .method("sendPakcet", sendPakcet, defaults(true));
    module.type<PacketHandler>("PacketHandler");
    // Its script base is Object, so a script obtains the PacketHandler view that
    // removePacketHandler takes through the named cast.
    module.type<PacketScriptHandler, engine::Object>("PacketScriptHandler")
        .constructor<int, engine::LuaHandler>()
        .destructor()
        .method("getRecPacketBufferLength", &PacketScriptHandler::getRecPacketBufferLength)
        .method("getRecPacketBuffer", &PacketScriptHandler::getRecPacketBuffer)
        .baseCast<PacketHandler>("__PacketHandler__");
    module.type<LoginPacket>("LoginPacket")
        .function("Get", &LoginPacket::Get)
        .method("update", &LoginPacket::update)
        .method("sendPacket", &LoginPacket::sendPacket)
        .method("forceSentPacket", &LoginPacket::forceSentPacket)
        .method("setEnabled", &LoginPacket::setEnabled)
        .method("canSendLoginPacket", &LoginPacket::canSendLoginPacket);
}
