/*
 * Tests the message bus with a Handler that keeps clones of what it receives and can run a
 * reaction in the middle of a delivery. Sending only queues a message, and bus.update() delivers
 * it. What a reaction sends or registers waits for the next update, while a removal takes effect
 * at once. The factories at the end build messages from tab-separated text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/messages/MessageFactories.h"

namespace {

struct Handler : MessageHandler {
    void onReceiveMassage(const GameMessage* message) override {
        received.push_back(message->clone());
        if (reaction) reaction();
    }

    std::vector<engine::Ref<GameMessage>> received;
    std::function<void()> reaction;
};

struct MessageBus : testing::Test {
    MessageManager bus;
    Handler handler;
    const MsgToTab tab;
};

// Casting a reference makes a message of the wrong type throw std::bad_cast instead of being
// misread.
template <class Message>
const Message& as(const engine::Ref<GameMessage>& message) {
    return dynamic_cast<const Message&>(*message);
}

}  // namespace

TEST_F(MessageBus, DeliversCopiesInPostingOrderOnTheNextUpdate) {
    // Type 1 is registered twice, yet its message arrives once. The tab message has no handler
    // here, so two of the three real messages arrive.
    for (const unsigned type : {1, 1, 33}) bus.regisiterMessageHandler(type, &handler);
    MsgMainFrameChangePage change;
    change.pageName = "Home";
    change.needPopAllPage = false;
    // The lambda's own reference ends with its return, which leaves the bus as the holder. The
    // weak reference must be empty after the update, when the bus has let go.
    const engine::Weak<GameMessage> scripted = [&] {
        const auto message = engine::makeRef<GameScriptMessage>(33);
        bus.sendMessageForScript(message);
        return message.get();
    }();
    bus.sendMessage(&change);
    bus.sendMessage(&tab);
    bus.sendMessage(nullptr);
    change.pageName = "changed after posting";
    EXPECT_TRUE(handler.received.empty());

    bus.update();
    ASSERT_EQ(handler.received.size(), 2U);
    EXPECT_EQ(handler.received[0]->getTypeId(), MSG_REFRESH_DISCIPLEPAGE);
    EXPECT_EQ(as<MsgMainFrameChangePage>(handler.received[1]).pageName, "Home");
    EXPECT_FALSE(as<MsgMainFrameChangePage>(handler.received[1]).needPopAllPage);
    EXPECT_FALSE(scripted);
}

TEST_F(MessageBus, WhatAHandlerPostsOrRegistersWaits) {
    Handler late;
    handler.reaction = [&] {
        bus.sendMessage(&tab);
        bus.regisiterMessageHandler(MSG_TO_TAB, &late);
    };
    bus.regisiterMessageHandler(MSG_TO_TAB, &handler);
    bus.sendMessage(&tab);
    // After update n the handler has n messages and the late one n - 1, as it misses the delivery
    // during which it was registered.
    for (const size_t updates : {1, 2}) {
        bus.update();
        EXPECT_EQ(handler.received.size(), updates);
        EXPECT_EQ(late.received.size(), updates - 1);
    }
}

TEST_F(MessageBus, ARemovedHandlerMissesTheRestOfTheDelivery) {
    Handler other;
    // Whichever handler runs first removes both, so one call remains of the four that two messages
    // and two handlers would make.
    handler.reaction = other.reaction = [&] {
        bus.removeMessageHandler(&handler);
        bus.removeMessageHandler(MSG_TO_TAB, &other);
    };
    bus.regisiterMessageHandler(MSG_TO_TAB, &handler);
    bus.regisiterMessageHandler(MSG_TO_TAB, &other);
    bus.sendMessage(&tab);
    bus.sendMessage(&tab);
    bus.update();
    EXPECT_EQ(handler.received.size() + other.received.size(), 1U);
}

TEST(MessageFactories, ReadTabSeparatedFields) {
    // The name is cut to 128 characters; without a second field, needPopAllPage stays true.
    const auto change = FactoryMsgMainFrameChangePage().create(std::string(200, 'x') + "\t0");
    EXPECT_EQ(as<MsgMainFrameChangePage>(change).pageName, std::string(128, 'x'));
    EXPECT_FALSE(as<MsgMainFrameChangePage>(change).needPopAllPage);
    EXPECT_TRUE(as<MsgMainFrameChangePage>(FactoryMsgMainFrameChangePage().create("Home")).needPopAllPage);

    const auto note = FactoryMsgLeaveMsgReceivePage().create("Ann Lee\t7");
    EXPECT_EQ(as<MsgLeaveMsgReceivePage>(note).uName, "Ann Lee");
    EXPECT_EQ(as<MsgLeaveMsgReceivePage>(note).uID, 7);

    const auto message = FactoryMsgFriendsDetailReceivePage().create("1\t-2\t3\t4\tAnn\nrest");
    const auto& detail = as<MsgFriendsDetailReceivePage>(message);
    EXPECT_EQ(std::tie(detail.index, detail.uID, detail.type, detail.isAttention, detail.uName),
              std::make_tuple(1, -2, 3, true, "Ann"));
}
