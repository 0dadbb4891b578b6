#include "net/PacketManager.h"

#include <gmock/gmock.h>

#include <optional>

#include "Protobuf/SysProtocol.pb.h"
#include "net/PacketFactory.h"
#include "support/LogCapture.h"
#include "support/PacketRecorder.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using HandleType = PacketHandler::HandleType;

namespace {

PacketManager& manager() { return *PacketManager::Get(); }

void receive(int opcode, const std::string& body) { manager()._onReceivedPacket(encodeFrame(opcode, body)); }

struct Listener final : PacketManagerListener {
    Listener() { manager().registerPacketSendListener(this); }

    void onPreSend(int opcode, const ProtocolMessage*, bool) override { note("pre", opcode); }
    void onPostSend(int, const ProtocolMessage*, bool, int replyOpcode) override { note("post reply", replyOpcode); }
    void onPreSend(int, const char*, int length, bool) override { note("pre length", length); }
    void onPostSend(int, const char*, int length, bool) override { note("post length", length); }
    void onBoardcastPacketToHandler(int opcode, const ProtocolMessage*, const std::string&) override {
        note("packet", opcode);
    }
    void onBoardcastSendFailed(int opcode) override { note("send failed", opcode); }

    void note(const std::string& what, int number) {
        events.push_back(what + " " + std::to_string(number));
        if (react) react();
    }

    std::vector<std::string> events;
    std::function<void()> react;
};

}  // namespace

TEST(PacketFactories, TheFiveNativePacketsAreRegisteredAtLoad) {
    const std::pair<int, std::string> natives[] = {
        {1000, "KTLogin"}, {1001, "KTLoginRet"}, {3, "KTHeartBeat"}, {108, "KTAssembleFinish"}, {4, "KTErrorCode"}};
    for (const auto& [opcode, name] : natives) {
        const auto packet = manager().createPacket(opcode);
        ASSERT_NE(packet, nullptr) << name;
        EXPECT_EQ(packet->getOpcode(), opcode);
        EXPECT_EQ(packet->getMessage()->GetTypeName(), name);
        EXPECT_EQ(manager().nameToOpcode(name), opcode);
    }
    EXPECT_EQ(manager().createPacket(2), nullptr);
    EXPECT_EQ(manager().nameToOpcode("KTKeyExchange"), -1);

    const PacketFactory<KTKeyExchange, 3> second;
    manager()._registerPacketFactory(3, "KTKeyExchange", &second);
    EXPECT_EQ(manager().createPacket(3)->getMessage()->GetTypeName(), "KTHeartBeat");
    EXPECT_EQ(manager().nameToOpcode("KTKeyExchange"), 3);
}

TEST(PacketManager, DeliversEachPacketInTheFormThatTheHandlerAsksFor) {
    Listener listener;
    PacketRecorder parsed({3, 7}, HandleType::Parsed), raw({3, 7}, HandleType::Raw), every({3, 7}, HandleType::Every);
    receive(3, "\xc8\x07\x01");
    receive(3, "");
    receive(7, "abc");
    receive(7, "");
    receive(8, "for nobody");

    EXPECT_THAT(parsed.events, ElementsAre("message 3", "message 3"));
    EXPECT_THAT(raw.events, ElementsAre("raw 3", "message 3", "raw 7"));
    EXPECT_THAT(every.events, ElementsAre("message 3", "message 3", "null 7"));
    EXPECT_THAT(every.bodies, ElementsAre("\xc8\x07\x01", "", "abc"));
    EXPECT_THAT(listener.events, ElementsAre("packet 3", "packet 3", "packet 7", "packet 8"));
}

TEST(PacketManager, ABodyThatDoesNotParseIsDeliveredWithWhatWasRead) {
    struct final : PacketHandler {
        void onReceivePacket(int, const ProtocolMessage* message, const std::string&) override {
            report.CopyFrom(*message);
        }
        KTErrorCode report;
    } handler;
    manager().registerPacketHandler(4, &handler);
    receive(4, "\xc8\x07\x05\xda\x07\x7f");
    EXPECT_EQ(handler.report.ktcode(), 5);
    EXPECT_FALSE(handler.report.has_errcode());
}

TEST(PacketManager, ADispatchSkipsHandlersThatWereRemovedDestroyedOrAddedDuringIt) {
    // In order of address, and so called from the last to the first.
    std::optional<PacketRecorder> handlers[4];
    auto& [added, removed, destroyed, first] = handlers;
    added.emplace(std::initializer_list<int>{});
    for (auto* handler : {&removed, &destroyed, &first}) handler->emplace(std::initializer_list<int>{7});
    bool destroyedWasCalled = false;
    destroyed->react = [&] { destroyedWasCalled = true; };
    first->react = [&handlers] {
        manager().registerPacketHandler(7, &*handlers[0]);
        manager().removePacketHandler(7, &*handlers[1]);
        handlers[2].reset();
        handlers[3].reset();
    };

    receive(7, "one");
    receive(7, "two");
    EXPECT_FALSE(destroyedWasCalled);
    EXPECT_THAT(removed->bodies, IsEmpty());
    EXPECT_THAT(added->bodies, ElementsAre("two"));
}

TEST(PacketManager, AFailureReachesEveryRegistrationButNotTheDestroyed) {
    PacketRecorder twice({3, 4}), removed({5, 6});
    auto destroyed = std::make_unique<PacketRecorder>(std::initializer_list<int>{9});
    destroyed->react = [] { ADD_FAILURE() << "a destroyed handler was called"; };
    twice.react = [&] { destroyed.reset(); };
    std::optional<Listener> listeners[2] = {std::optional<Listener>(std::in_place),
                                            std::optional<Listener>(std::in_place)};
    listeners[0]->react = [&] { listeners[1].reset(); };
    listeners[1]->react = destroyed->react;
    manager().removePacketHandler(&removed);

    manager()._boardcastSendFailed(50);
    manager().removePacketHandler(4, &twice);
    manager()._boardcastReceiveTimeout(51);
    manager()._boardcastPacketError(52, "text");

    EXPECT_THAT(twice.events, ElementsAre("send failed 50", "send failed 50", "timeout 51", "error 52"));
    EXPECT_THAT(removed.events, IsEmpty());
    EXPECT_THAT(listeners[0]->events, ElementsAre("send failed 50"));
}

TEST(PacketManager, ListenersHearOfEverySendThatCanBeMade) {
    Listener listener;
    const KTHeartBeat heartbeat;
    manager().sendPakcet(3, &heartbeat, true, 9);
    manager().sendPakcet(7, "abc\0d", 0, false);
    EXPECT_THAT(listener.events, ElementsAre("pre 3", "post reply 9", "pre length 0", "post length 3"));

    listener.events.clear();
    LogCapture log;
    manager().sendPakcet(7, &heartbeat, true, 0);
    EXPECT_THAT(log.take(), HasSubstr("opcode 7 has no factory"));
    manager().sendPakcet(3, static_cast<const ProtocolMessage*>(nullptr), true, 0);
    EXPECT_THAT(log.take(), HasSubstr("opcode 3 has no message"));
    manager().sendPakcet(7, "abc", -1, true);
    EXPECT_THAT(listener.events, IsEmpty());
}
