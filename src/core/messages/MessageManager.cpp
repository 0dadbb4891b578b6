/*
 * Holds posted messages in a queue until update passes each one to the handlers registered under
 * its type number.
 */
#include "core/messages/MessageManager.h"

void MessageManager::sendMessage(const GameMessage* message) {
    if (message) mQueue.push_back(message->clone());
}

void MessageManager::sendMessageForScript(engine::Ref<GameMessage> message) {
    if (message) mQueue.push_back(std::move(message));
}

void MessageManager::regisiterMessageHandler(unsigned typeId, MessageHandler* handler) {
    mHandlers[typeId].add(handler);
}

void MessageManager::removeMessageHandler(unsigned typeId, MessageHandler* handler) {
    mHandlers[typeId].remove(handler);
}

void MessageManager::removeMessageHandler(MessageHandler* handler) {
    for (auto& [typeId, handlers] : mHandlers) handlers.remove(handler);
}

bool MessageManager::registerFactory(int typeId, const GameMessageFactory* factory) {
    mFactories.emplace(typeId, factory);
    return true;
}

void MessageManager::update() {
    // The queue is emptied before the first handler runs, so a handler that posts cannot disturb
    // this loop.
    for (auto& message : std::exchange(mQueue, {})) {
        deliver(*message);
        // Releases the message once it is delivered instead of keeping it until the whole batch is
        // done.
        message = nullptr;
    }
}

void MessageManager::deliver(const GameMessage& message) {
    // Map nodes stay put, so the reference survives handlers registering for new types.
    const ListenerSet<MessageHandler>& handlers = mHandlers[message.getTypeId()];
    handlers.forEach([&](MessageHandler& handler) {
        // Skips a handler that an earlier one removed during this same message.
        if (handlers.contains(&handler)) handler.onReceiveMassage(&message);
    });
}
