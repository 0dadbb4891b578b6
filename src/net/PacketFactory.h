#pragma once

#include <memory>

#include "net/PacketBase.h"

/// Makes empty packets of one opcode. Only an opcode with a factory is parsed on arrival, or can be sent as a
/// message; all others travel between the server and the scripts as bytes.
class PacketFactoryBase {
public:
    virtual std::unique_ptr<PacketBase> createPacket() const = 0;

protected:
    ~PacketFactoryBase() = default;
};

template <class Message, int Opcode>
class PacketFactory final : public PacketFactoryBase {
public:
    std::unique_ptr<PacketBase> createPacket() const override {
        return std::make_unique<PacketBase>(std::make_unique<Message>(), Opcode);
    }
};
