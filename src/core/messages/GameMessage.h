#pragma once

#include "engine/base/Object.h"

/// Something that one part of the game tells the others through `MessageManager`. Native code builds a message on
/// the stack; the bus queues a clone.
class GameMessage : public engine::Object {
public:
    GameMessage() = default;
    GameMessage(const GameMessage& /*other*/) : Object() {}

    virtual int getTypeId() const = 0;
    virtual engine::Ref<GameMessage> clone() const = 0;
};

/// Receives the messages of the types it is registered for. A handler that is destroyed leaves the bus by itself.
class MessageHandler : public engine::Trackable {
public:
    virtual ~MessageHandler() = default;

    /// The message lives only for the call.
    virtual void onReceiveMassage(const GameMessage* message) = 0;
};
