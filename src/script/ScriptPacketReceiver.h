#pragma once

#include <string>
#include <string_view>

#include "net/PacketHandler.h"

/// A packet handler on behalf of a script: it keeps the last packet for the script to read, and turns packets and
/// failures into events. The server closing the connection sends none.
class ScriptPacketReceiver : public PacketHandler {
public:
    int getRecPacketOpcode() const { return mRecPacketOpcode; }
    const std::string& getRecPacketBuffer() const { return mRecPacketBuffer; }
    size_t getRecPacketBufferLength() const { return mRecPacketBuffer.size(); }

    HandleType getHandleType() const override { return HandleType::Raw; }

    using PacketHandler::onReceivePacket;
    void onReceivePacket(int opcode, const std::string& body) override {
        mRecPacketOpcode = opcode;
        mRecPacketBuffer = body;
        sendEvent("luaReceivePacket");
    }

    void onSendPacketFailed(int /*opcode*/) override { sendEvent("luaSendPacketFailed"); }
    void onConnectFailed(const std::string& /*host*/, int /*port*/) override { sendEvent("luaConnectFailed"); }
    void onTimeout(int /*opcode*/) override { sendEvent("luaTimeout"); }
    void onPacketError(int /*opcode*/) override { sendEvent("luaPacketError"); }

protected:
    explicit ScriptPacketReceiver(int opcode = 0) : mRecPacketOpcode(opcode) {}
    ~ScriptPacketReceiver() = default;

    /// The script may destroy the receiver, so nothing of it is touched after this call.
    virtual void sendEvent(std::string_view name) = 0;

private:
    int mRecPacketOpcode;
    std::string mRecPacketBuffer;
};
