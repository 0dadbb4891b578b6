#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "net/PacketManager.h"

/// A packet handler that writes down what it is told: "message 3", "null 7", "raw 7", "send failed 7", "closed",
/// "connect failed HOST:PORT", "timeout 8", "error 7".
class PacketRecorder final : public PacketHandler {
public:
    explicit PacketRecorder(std::initializer_list<int> opcodes, HandleType type = HandleType::Every) : mType(type) {
        for (const int opcode : opcodes) PacketManager::Get()->registerPacketHandler(opcode, this);
    }

    std::vector<std::string> events;
    std::vector<std::string> bodies;
    /// Runs after each event.
    std::function<void()> react;

    void onReceivePacket(int opcode, const ProtocolMessage* message, const std::string& body) override {
        bodies.push_back(body);
        record((message ? "message " : "null ") + std::to_string(opcode));
    }
    void onReceivePacket(int opcode, const std::string& body) override {
        bodies.push_back(body);
        record("raw " + std::to_string(opcode));
    }
    void onSendPacketFailed(int opcode) override { record("send failed " + std::to_string(opcode)); }
    void onReceivePacketFailed() override { record("closed"); }
    void onConnectFailed(const std::string& host, int port) override {
        record("connect failed " + host + ":" + std::to_string(port));
    }
    void onTimeout(int opcode) override { record("timeout " + std::to_string(opcode)); }
    void onPacketError(int opcode) override { record("error " + std::to_string(opcode)); }
    HandleType getHandleType() const override { return mType; }

private:
    void record(const std::string& event) {
        events.push_back(event);
        // A copy, since the reaction may destroy this recorder.
        if (const auto reaction = react) reaction();
    }

    HandleType mType;
};
