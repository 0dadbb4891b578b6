/*
 * Turns failures around one reply into re-logins through LoginPacket.
 */
#include "shell/connection/PacketHandlerGeneral.h"

#include "shell/connection/LoginPacket.h"
#include "shell/driver/GamePrecedure.h"

void PacketHandlerGeneral::onSendPacketFailed(int opcode) {
    // For a handler of reply 12 this is request 11.
    if (opcode == _getOpcode() - 1) LoginPacket::Get()->sendPacket();
}

void PacketHandlerGeneral::onReceivePacketFailed() {
    if (GamePrecedure::Get()->isInLoadingScene()) return;
    // Enabled first, since sendPacket would otherwise spend its cool-down without sending.
    LoginPacket::Get()->setEnabled(true);
    LoginPacket::Get()->sendPacket();
}

void PacketHandlerGeneral::onTimeout(int opcode) {
    if (opcode == _getOpcode()) LoginPacket::Get()->sendPacket();
}
