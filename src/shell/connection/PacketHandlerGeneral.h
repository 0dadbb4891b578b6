#pragma once

#include "net/PacketHandler.h"

/// A handler of one reply. It asks for a re-login when the request of that reply cannot be sent, when the reply
/// does not come, and when the server closes the connection during the game.
class PacketHandlerGeneral : public PacketHandler {
public:
    void onSendPacketFailed(int opcode) override;
    void onReceivePacketFailed() override;
    void onTimeout(int opcode) override;

protected:
    ~PacketHandlerGeneral() = default;

    /// The opcode of the reply; its request's is one less.
    virtual int _getOpcode() const = 0;
};
