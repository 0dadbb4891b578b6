#include "net/ThreadSocket.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/LoopbackPeer.h"
#include "support/PacketRecorder.h"
#include "support/Sandbox.h"

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;

namespace {

struct Transport : testing::Test {
    ~Transport() override { ThreadSocket::Free(); }

    static SocketState state() { return ThreadSocket::Get()->getState(); }
    void send(int opcode) { manager.sendPakcet(opcode, "body", 0, false); }
    bool accepted() { return reaches(SOCKET_CONNECTED) && peer.accept(); }
    bool connected() {
        manager.init("127.0.0.1", peer.port());
        return accepted();
    }
    bool heard(size_t count) {
        return pumpUntil([&] { return recorder.events.size() >= count; });
    }
    bool peerGot(const std::vector<int>& opcodes) {
        return pumpUntil([&] { return peer.receivedOpcodes() == opcodes; });
    }

    /// Steps only between tasks, so that it can stop at an outcome which has not been collected yet.
    bool reaches(SocketState wanted) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        for (SocketState now = state(); now != wanted; now = state()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            if (now == SOCKET_CONNECTING || now == SOCKET_SENDING || now == SOCKET_RECEIVING) {
                std::this_thread::sleep_for(1ms);
            } else {
                manager.update(0);
            }
        }
        return true;
    }

    PacketManager& manager = *PacketManager::Get();
    LoopbackPeer peer;
    PacketRecorder recorder{{7}};
};

}  // namespace

TEST_F(Transport, SendsQueuedWhileIdleGoOutInOrderAfterTheConnect) {
    send(1);
    send(2);
    manager.disconnect();
    send(9);
    ThreadSocket::Get()->discardUnsent(9);
    ASSERT_TRUE(connected());
    ThreadSocket::Get()->connect("127.0.0.1", peer.port());  // Passed over, since a send follows it.
    send(3);
    EXPECT_TRUE(peerGot({1, 2, 3}));
    EXPECT_FALSE(peer.accept());
}

TEST_F(Transport, TakesItsAddressFromAFile) {
    const Sandbox sandbox;
    sandbox.addToPackage("net.cfg",
                         R"({"version": 1, "ip": "localhost", "port": )" + std::to_string(peer.port()) + "}");
    manager.init("net.cfg");
    EXPECT_TRUE(accepted());
}

TEST_F(Transport, ARefusalIsReportedOnceAndAHandlerMayTryAgain) {
    peer.refuse();
    recorder.react = [&] { EXPECT_TRUE(recorder.events.size() > 1 || manager.reconnect()); };
    manager.init("127.0.0.1", peer.port());
    EXPECT_FALSE(manager.reconnect());
    ASSERT_TRUE(heard(2));
    EXPECT_THAT(recorder.events, Each("connect failed 127.0.0.1:" + std::to_string(peer.port())));
    EXPECT_EQ(state(), SOCKET_IDLE);
}

TEST_F(Transport, ASecondConnectOnAnOpenSocketDoesNotBlockLaterOnes) {
    manager.init("127.0.0.1", peer.port());
    ASSERT_TRUE(connected());
    ASSERT_TRUE(heard(1));
    EXPECT_TRUE(connected());
}

TEST_F(Transport, ACloseByTheServerIsRepeatedAndFailedSendsAreNamed) {
    ASSERT_TRUE(connected());
    ThreadSocket::Get()->sendPacket("", 5);
    peer.close();
    ASSERT_TRUE(heard(3));
    EXPECT_THAT(recorder.events, ElementsAre("send failed 5", "closed", "closed"));
    EXPECT_EQ(state(), SOCKET_CONNECTED);
}

TEST_F(Transport, AHandlerMayReconnectOrDisconnectDuringADispatch) {
    ASSERT_TRUE(connected());
    recorder.react = [&] { manager.reconnect(); };
    peer.send(encodeFrame(7, "one") + encodeFrame(7, "two") + encodeFrame(7, "never finished").substr(0, 20));
    ASSERT_TRUE(heard(2));
    EXPECT_EQ(state(), SOCKET_RECONNECTING);

    ASSERT_TRUE(accepted());
    recorder.react = [&] { manager.disconnect(); };
    peer.send(encodeFrame(7, "three"));
    ASSERT_TRUE(heard(3));
    EXPECT_EQ(state(), SOCKET_IDLE);
    EXPECT_THAT(recorder.bodies, ElementsAre("one", "two", "three"));
}

TEST_F(Transport, NothingOfAConnectionClosedInAnyStateReachesTheNext) {
    // The worker may be through a running state before the test could see it, so those are stepped into blindly.
    const auto step = [&] { manager.update(0); };
    const auto stopAt = [&](SocketState outcome) { ASSERT_TRUE(reaches(outcome)); };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"connected", [] {}},
        {"reconnecting", [&] { manager.reconnect(); }},
        {"connecting", [&] { manager.reconnect(), step(); }},
        {"connect failed", [&] { manager.init("255.255.255.255", 1), stopAt(SOCKET_CONNECT_FAILED); }},
        {"sending", [&] { send(1), step(); }},
        {"send failed", [&] { ThreadSocket::Get()->sendPacket("", 1), stopAt(SOCKET_SEND_FAILED); }},
        {"receiving", [&] { step(), step(); }},
        {"received", [&] { peer.send(encodeFrame(7, "stale")), stopAt(SOCKET_RECEIVED); }},
        {"peer closed", [&] { peer.close(), stopAt(SOCKET_PEER_CLOSED); }},
    };
    for (const auto& [name, leadThere] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(connected());
        leadThere();
        manager.disconnect();
        while (peer.accept()) continue;
        recorder.events.clear();
        recorder.bodies.clear();

        ASSERT_TRUE(connected());
        send(2);
        peer.send(encodeFrame(7, "fresh"));
        EXPECT_TRUE(peerGot({2}) && heard(1));
        EXPECT_THAT(recorder.events, ElementsAre("null 7"));
        EXPECT_THAT(recorder.bodies, ElementsAre("fresh"));
    }
}
