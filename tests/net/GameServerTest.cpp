// The client's connection against the stand-in server, which has its own framing and message code.

#include <gmock/gmock.h>

#include "Protobuf/KT.pb.h"
#include "Protobuf/Login.pb.h"
#include "Protobuf/Player.pb.h"
#include "Protobuf/Status.pb.h"
#include "Protobuf/SysProtocol.pb.h"
#include "net/ThreadSocket.h"
#include "support/LoopbackPeer.h"
#include "support/PacketRecorder.h"
#include "support/StandInServer.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

struct GameServer : testing::Test {
    ~GameServer() override { ThreadSocket::Free(); }

    void logIn() {
        recorder.events.clear();
        recorder.bodies.clear();
        KTLogin login;
        login.set_puid("ada");
        login.set_deviceid("phone");
        login.set_platform("test#1");
        manager.init("127.0.0.1", server.gamePort());
        manager.sendPakcet(LOGIN_C, &login);
    }
    bool heard(const std::string& event) {
        return pumpUntil([&] { return testing::Value(recorder.events, Contains(event)); });
    }
    template <class Message>
    Message packet(size_t index) const {
        Message message;
        EXPECT_TRUE(message.ParseFromString(recorder.bodies.at(index)));
        return message;
    }

    StandInServer server;
    PacketManager& manager = *PacketManager::Get();
    PacketRecorder recorder{{LOGIN_S, ERROR_CODE, HEART_BEAT, ROLE_CREATE_S, ROLE_INFO_SYNC_S, ASSEMBLE_FINISH_S}};
};

}  // namespace

TEST_F(GameServer, ANewPlayerCreatesARoleAndFindsItAtTheNextLogin) {
    logIn();
    ASSERT_TRUE(heard("message 1001"));
    EXPECT_EQ(packet<KTLoginRet>(0).roleitemid(), 0);

    KTRoleCreate request;
    request.set_roleitemid(2);
    request.set_rolename("Ada");
    const std::string body = request.SerializeAsString();
    manager.sendPakcet(ROLE_CREATE_C, body.data(), body.size());
    ASSERT_TRUE(heard("message 108"));
    EXPECT_THAT(recorder.events, ElementsAre("message 1001", "null 6003", "null 103", "message 108"));

    server.command("split 7");
    logIn();
    ASSERT_TRUE(heard("message 108"));
    EXPECT_THAT(recorder.events, ElementsAre("message 1001", "null 103", "message 108"));
    EXPECT_EQ(packet<KTLoginRet>(0).roleitemid(), 2);
    EXPECT_EQ(packet<KTRoleInfoSync>(1).roleinfos(0).name(), "Ada");
}

TEST_F(GameServer, TheLargestFramesTravelBothWaysInOrder) {
    server.command("split 50001");
    manager.init("127.0.0.1", server.gamePort());
    KTHeartBeat heartbeat;
    heartbeat.set_timestamp(static_cast<int>(time(nullptr)));
    for (const char letter : {'\x80', 'b', '\xff'}) {
        heartbeat.set_data(std::string(131044, letter));
        ASSERT_EQ(heartbeat.ByteSizeLong() + Frame::kHeaderSize, Frame::kLargestSize);
        manager.sendPakcet(HEART_BEAT, &heartbeat, false);
    }
    ASSERT_TRUE(pumpUntil([&] { return recorder.events.size() == 3; }));
    EXPECT_EQ(packet<KTHeartBeat>(0).data().back(), '\x80');
    EXPECT_TRUE(packet<KTHeartBeat>(2).data() == heartbeat.data());
}

TEST_F(GameServer, ItsFaultsReachTheHandlers) {
    server.command("login refuse");
    logIn();
    ASSERT_TRUE(heard("message 4"));
    EXPECT_EQ(packet<KTErrorCode>(0).errcode(), PLAYER_FORBIDDEN);

    server.command("login close");
    logIn();
    EXPECT_TRUE(heard("closed"));

    server.command("stop");
    logIn();
    EXPECT_TRUE(heard("connect failed 127.0.0.1:" + std::to_string(server.gamePort())));
}
