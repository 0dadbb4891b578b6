#pragma once

#include <array>
#include <string>
#include <string_view>

#include "net/Frame.h"
#include "net/SocketState.h"

class AsyncSocket;

/// One piece of work for the transport's worker.
class SocketTask {
public:
    enum class Type { Connect = 0, Send = 1, Receive = 2 };

    virtual ~SocketTask() = default;
    virtual Type getType() const = 0;
    /// Does the work, and returns the state in which that leaves the connection.
    virtual SocketState run(AsyncSocket& socket) = 0;
};

class SocketConnectTask final : public SocketTask {
public:
    SocketConnectTask(std::string host, int port) : mHost(std::move(host)), mPort(port) {}

    Type getType() const override { return Type::Connect; }
    SocketState run(AsyncSocket& socket) override;

    const std::string& host() const { return mHost; }
    int port() const { return mPort; }

private:
    std::string mHost;
    int mPort;
};

class SocketSendTask final : public SocketTask {
public:
    SocketSendTask(std::string frame, int opcode) : mFrame(std::move(frame)), mOpcode(opcode) {}

    Type getType() const override { return Type::Send; }
    SocketState run(AsyncSocket& socket) override;

    int opcode() const { return mOpcode; }

private:
    std::string mFrame;
    int mOpcode;
};

/// Takes what has arrived, without waiting for more.
class SocketReceiveTask final : public SocketTask {
public:
    Type getType() const override { return Type::Receive; }
    SocketState run(AsyncSocket& socket) override;

    std::string_view received() const { return mReceived; }

private:
    std::array<char, Frame::kLargestSize> mBuffer;
    std::string_view mReceived;
};
