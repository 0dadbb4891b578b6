#pragma once

#include <string>

#include "engine/base/Weak.h"
#include "net/ProtocolMessage.h"

/// Hears of every send, and of every packet and failure before the handlers do.
class PacketManagerListener : public engine::Trackable {
public:
    /// Before the packet is queued: what is sent from here goes out ahead of it.
    virtual void onPreSend(int /*opcode*/, const ProtocolMessage* /*message*/, bool /*wait*/) {}
    virtual void onPreSend(int /*opcode*/, const char* /*data*/, int /*length*/, bool /*wait*/) {}

    /// After the packet was queued. A reply opcode of 0 means that the sender named none.
    virtual void onPostSend(int /*opcode*/, const ProtocolMessage* /*message*/, bool /*wait*/, int /*replyOpcode*/) {}
    virtual void onPostSend(int /*opcode*/, const char* /*data*/, int /*length*/, bool /*wait*/) {}

    virtual void onBoardcastPacketToHandler(int /*opcode*/, const ProtocolMessage*, const std::string& /*body*/) {}
    virtual void onBoardcastConnectionFailed(const std::string& /*host*/, int /*port*/) {}
    virtual void onBoardcastSendFailed(int /*opcode*/) {}
    virtual void onBoardcastReceiveFailed() {}
    virtual void onBoardcastReceiveTimeout(int /*opcode*/) {}
    virtual void onBoardcastPacketError(int /*opcode*/, const std::string& /*text*/) {}

protected:
    ~PacketManagerListener() = default;
};
