#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ListenerSet.h"
#include "core/Singleton.h"
#include "core/messages/GameMessage.h"

/// Builds a message from a line of tab-separated text.
class GameMessageFactory {
public:
    virtual ~GameMessageFactory() = default;
    virtual engine::Ref<GameMessage> create(const std::string& text) const = 0;
};

/// The message bus. Posting never calls a handler: messages wait for the next `update`, which delivers them in the
/// order posted. The handlers of one message are called in no order that can be relied on. Main thread only.
class MessageManager : public Singleton<MessageManager>, public engine::Trackable {
public:
    static MessageManager* getInstance() { return Get(); }

    /// Queues a copy of the message. Null is ignored here and wherever a message or a handler is taken.
    void sendMessage(const GameMessage* message);
    /// Queues the message itself.
    void sendMessageForScript(engine::Ref<GameMessage> message);

    void regisiterMessageHandler(unsigned typeId, MessageHandler* handler);
    /// Takes effect at once, also in the middle of a delivery.
    void removeMessageHandler(unsigned typeId, MessageHandler* handler);
    void removeMessageHandler(MessageHandler* handler);

    /// The first factory of a type stays. Always true, so that the call can initialise a static.
    bool registerFactory(int typeId, const GameMessageFactory* factory);

    /// Delivers what has been posted so far; what the handlers post waits for the next call.
    void update();

private:
    void deliver(const GameMessage& message);

    std::map<unsigned, ListenerSet<MessageHandler>> mHandlers;
    std::vector<engine::Ref<GameMessage>> mQueue;
    std::map<int, const GameMessageFactory*> mFactories;
};
