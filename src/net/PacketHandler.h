#pragma once

#include <string>

#include "engine/base/Weak.h"
#include "net/ProtocolMessage.h"

/// Receives the packets of the opcodes that it is registered for with the `PacketManager`, and every failure of
/// the connection, whichever opcode that concerns. A handler that is destroyed is not called again.
class PacketHandler : public engine::Trackable {
public:
    enum class HandleType {
        Parsed = 0,  ///< Only packets that have a message.
        Raw = 1,     ///< The body form; a packet with an empty body comes in the message form.
        Every = 2,   ///< Every packet in the message form, the message being null where there is no factory.
    };

    /// The message lives only for this call.
    virtual void onReceivePacket(int /*opcode*/, const ProtocolMessage* /*message*/, const std::string& /*body*/) {}
    virtual void onReceivePacket(int /*opcode*/, const std::string& /*body*/) {}

    virtual void onSendPacketFailed(int /*opcode*/) {}
    /// The server has closed the connection. It is repeated until someone disconnects or reconnects.
    virtual void onReceivePacketFailed() {}
    virtual void onConnectFailed(const std::string& /*host*/, int /*port*/) {}
    /// The awaited reply with this opcode did not come.
    virtual void onTimeout(int /*opcode*/) {}
    virtual void onPacketError(int /*opcode*/) {}

    virtual HandleType getHandleType() const { return HandleType::Parsed; }

protected:
    ~PacketHandler() = default;
};
