// Reply waiting, re-login, the native handlers and the failure policy, before the game has been entered. What they
// do in the game is in the whole runs.

#include <gmock/gmock.h>

#include "Protobuf/KT.pb.h"
#include "Protobuf/Login.pb.h"
#include "Protobuf/SysProtocol.pb.h"
#include "core/messages/GameMessages.h"
#include "core/messages/MessageManager.h"
#include "engine/text/Label.h"
#include "layout/MessageBoxPage.h"
#include "net/ThreadSocket.h"
#include "platform/GamePlatformInfo.h"
#include "shell/connection/LoginPacket.h"
#include "shell/connection/waitingManager.h"
#include "shell/driver/GamePrecedure.h"
#include "support/Eventually.h"
#include "support/JavaHost.h"
#include "support/LoopbackPeer.h"
#include "support/PacketRecorder.h"
#include "support/Sandbox.h"
#include "support/Stage.h"
#include "support/StandInServer.h"
#include "update/SeverConsts.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Connection : testing::Test {
    Connection() {
        files.copyDemoPackage();
        SeverConsts::initSearchPath();
        SeverConsts::setOriginalSearchPath();
        GamePlatformInfo::getInstance()->registerPlatform();
        java.answer("getNetworkStatus", "1");
    }
    ~Connection() override { ThreadSocket::Free(); }

    void configure(const std::string& serverList) {
        files.addToPackage("game.cfg", R"({"version": 1, "localVerson": "1.2.3", "sever": ")" + serverList + "\"}");
        SeverConsts::Get()->init("game.cfg");
    }

    // The reply awaited for a request is its opcode plus one, 501 for 500, unless the sender names
    // another.
    void request(int opcode) { manager.sendPakcet(opcode, "body", 0, true); }
    // Frames go straight to the manager, so no connection is needed to play the server's part.
    void receive(int opcode, const std::string& body = "body") { manager._onReceivedPacket(encodeFrame(opcode, body)); }
    void receiveError(int request, int code, const char* text = nullptr) {
        KTErrorCode report;
        report.set_ktcode(request);
        report.set_errcode(code);
        // A report without a text and one with an empty text are different cases, as
        // EachFailureHasItsToast checks.
        if (text) report.set_errmsg(text);
        receive(ERROR_CODE, report.SerializeAsString());
    }

    /// The awaited replies as "OPCODE|COUNT,".
    std::string awaited() const {
        const std::string text = waiting.getWaitingOpcode();
        // Drops the heading line. Without a line break find returns npos, and npos + 1 is 0, so
        // the whole text is kept.
        return text.substr(text.find('\n') + 1);
    }

    /// The last toast, which is a key since no language is loaded.
    static std::string takeToast() {
        auto* label = MessageBoxPage::Get()->member<engine::Label>("mMsg");
        std::string text = label ? label->getString() : "none";
        // Reset, so that a later call sees only a toast shown since this one.
        if (label) label->setString("none");
        return text;
    }

    bool accepted() {
        return pumpUntil([&] { return peer.accept(); }) &&
               pumpUntil([] { return ThreadSocket::Get()->getState() != SOCKET_CONNECTING; });
    }
    bool connected() {
        manager.init("127.0.0.1", peer.port());
        return accepted();
    }
    bool peerGot(const std::vector<int>& opcodes) {
        // Waits for the number first and compares afterwards, so one packet too many by then also
        // fails.
        return pumpUntil([&] { return peer.receivedOpcodes().size() >= opcodes.size(); }) &&
               peer.receivedOpcodes() == opcodes;
    }
    static bool isReconnecting() { return ThreadSocket::Get()->getState() == SOCKET_RECONNECTING; }

    // Declaration order matters: the sandbox, Java host and stage exist before the singletons are
    // fetched below, and go only after the destructor body has freed the socket.
    Sandbox files;
    JavaHost java;
    Stage stage;
    LoopbackPeer peer;
    PacketManager& manager = *PacketManager::Get();
    waitingManager& waiting = *waitingManager::Get();
    LoginPacket& relogin = *LoginPacket::Get();
    GamePrecedure& driver = *GamePrecedure::Get();
};

}  // namespace

TEST_F(Connection, EachReplyErrorReportOrFailedSendEndsOneWait) {
    for (int times = 0; times < 4; ++times) request(500);
    manager.sendPakcet(600, "no wait", 0, false);
    const KTHeartBeat heartbeat;
    manager.sendPakcet(HEART_BEAT, &heartbeat, true, 700);
    EXPECT_EQ(awaited(), "501|4,700|1,");

    // The count of 501 goes 4, 3, 2, 1: a reply, an error report on its request and a failed send
    // take one each. 700 was named as the heartbeat's reply when it was sent, and an error report
    // on HEART_BEAT ends that wait below.
    receive(501);
    receiveError(500, 1);
    manager._boardcastSendFailed(500);
    EXPECT_EQ(awaited(), "501|1,700|1,");
    EXPECT_THAT(java.takeCalls("showWaitingView"), IsEmpty());

    receiveError(HEART_BEAT, 1);
    receive(501);
    EXPECT_FALSE(waiting.getWaiting());
    EXPECT_THAT(java.takeCalls("showWaitingView"), testing::Not(IsEmpty()));
}

TEST_F(Connection, AllWaitsExpireTogetherTenSecondsAfterTheLastRequest) {
    PacketRecorder recorder({7});
    request(900);
    request(500);
    waiting.update(7);
    request(500);
    // The request after 7 seconds restarts the ten for both opcodes, and this call with 1 does not
    // shorten them. Hence 9.5 seconds are silent and 0.5 more expire 901 too, 17 seconds after it
    // was asked for. 501 is reported once, though asked for more than once.
    waiting.startWaiting(500, 501, 1);
    waiting.update(9.5f);
    EXPECT_THAT(recorder.events, IsEmpty());

    waiting.update(0.5f);
    EXPECT_THAT(recorder.events, ElementsAre("timeout 501", "timeout 901"));
    EXPECT_FALSE(waiting.getWaiting());
    EXPECT_EQ(takeToast(), "@SendPacketFailed");

    ASSERT_TRUE(connected());
    request(500);
    // The handler frees the manager in the middle of its own update, which has to survive that.
    recorder.react = [] { waitingManager::Free(); };
    waiting.update(10);
    EXPECT_EQ(takeToast(), "none") << "while connected, a time-out is the handlers' to report";
}

TEST_F(Connection, AReloginReconnectsAndSendsTheAccountOncePerCoolDown) {
    java.answer("getPlatformId", "5");
    java.answer("getPlatformLoginSessionId", "session");
    configure("unused");
    driver.setServerID(7);
    ASSERT_TRUE(connected());
    relogin.sendPacket();
    EXPECT_FALSE(isReconnecting()) << "not before the player's data has arrived";
    relogin.update(0);

    // The body is a varint cut short, no valid message, yet its arrival alone marks the data as
    // complete.
    receive(ASSEMBLE_FINISH_S, "\xff");
    EXPECT_TRUE(driver.isDataComplete());
    manager._boardcastSendFailed(HEART_BEAT);
    ASSERT_TRUE(accepted() && peerGot({LOGIN_C}));
    KTLogin login;
    ASSERT_TRUE(login.ParseFromString(peer.received().substr(Frame::kHeaderSize)));
    EXPECT_EQ(login.ShortDebugString(), R"(puid: "none" deviceId: "none" platform: "##5" version: "1.2.3" )"
                                        R"(token: "session" sdkId: 5 serverId: 7)");

    relogin.update(2.9f);
    relogin.update(0.2f);
    // 3.1 seconds have passed, yet this request does not reconnect. After one more update, even of
    // zero seconds, the time-out of the login's reply does.
    relogin.sendPacket();
    EXPECT_FALSE(isReconnecting());
    relogin.update(0);
    waiting.update(10);
    EXPECT_TRUE(isReconnecting()) << "the login reply's time-out tries again";
}

TEST_F(Connection, ALoginFromTheLoginFrameInheritsNothingOfAFailedConnection) {
    LoopbackPeer unreachable;
    unreachable.refuse();
    PacketRecorder recorder({7});
    const KTLogin first = makeLoginRequest(1), second = makeLoginRequest(2);
    manager.init("127.0.0.1", unreachable.port());
    manager.sendPakcet(LOGIN_C, &first);
    ASSERT_TRUE(pumpUntil([&] { return !recorder.events.empty(); }));
    // Handed over after the connection failed, this packet must go with the disconnect and not
    // reach the next server.
    manager.sendPakcet(500, "of the last account", 0, false);
    manager.disconnect();

    manager.init("127.0.0.1", peer.port());
    manager.sendPakcet(LOGIN_C, &second);
    ASSERT_TRUE(accepted() && peerGot({LOGIN_C}));
    // Both logins carry the opcode LOGIN_C, so only the bytes tell the second from the first.
    EXPECT_EQ(peer.received(), encodeFrame(LOGIN_C, second.SerializeAsString()));
}

TEST_F(Connection, TheReplyToARepeatedLoginEndsTheWait) {
    ASSERT_TRUE(connected());
    relogin.setEnabled(true);
    relogin.forceSentPacket();
    ASSERT_TRUE(accepted());
    request(500);
    relogin.forceSentPacket();
    // The second login leaves the wait for 501 alone and does not add to that of the first: one
    // LOGIN_S, 1001, settles both.
    EXPECT_EQ(awaited(), "501|1,1001|1,");
    receive(LOGIN_S);
    EXPECT_EQ(awaited(), "501|1,");
}

TEST_F(Connection, AFailedPacket993PutsOneReloginAheadOfTheNextSend) {
    ASSERT_TRUE(connected());
    // A re-login does not start before the player's data has arrived, so a test without that data
    // switches it on by hand.
    relogin.setEnabled(true);
    manager._boardcastSendFailed(993);
    EXPECT_EQ(takeToast(), "none");
    // The failure itself shows no toast; this send finds the re-login pending, so LOGIN_C goes
    // first. 502 follows without another one.
    request(500);
    ASSERT_TRUE(accepted());
    request(502);
    EXPECT_TRUE(peerGot({LOGIN_C, 500, 502}));
}

TEST_F(Connection, EachFailureHasItsToast) {
    files.addToPackage("txt/ErrorCode.txt", "header\n13 Broke\n");
    // A text in the report wins, even an empty one. Without it the table is asked, where 13 is
    // Broke, and a code with no words of its own gets the common key with request and code. The
    // final two cases change the network answer and the kick-out flag without restoring them, so
    // their order matters.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { receiveError(5001, 13, "Told"); }, "Told"},
        {[&] { receiveError(5001, 13, ""); }, ""},
        {[&] { receiveError(5001, 13); }, "Broke"},
        {[&] { receiveError(5001, 8006); }, "@ArenaFightplayer"},
        {[&] { receiveError(INT32_MAX, 77); }, "@ErrorReportCommon[2147483647|77]"},
        {[&] { manager._boardcastSendFailed(500); }, "@SendPacketFailed"},
        {[&] { manager._boardcastReceiveFailed(); }, "@ReceivePacketFailed"},
        {[&] { manager._boardcastPacketError(500, ""); }, "@ReceivedTimeout"},
        {[&] { java.answer("getNetworkStatus", "0"), manager._boardcastReceiveFailed(); }, "@NoNetWork"},
        {[&] { driver.setKickedOut(true), manager._boardcastSendFailed(993); }, "@UserKickoutMsg"},
    };
    for (const auto& [fail, toast] : cases) {
        fail();
        EXPECT_EQ(takeToast(), toast);
    }
}

TEST_F(Connection, AFailedSendDuringMaintenanceIsExplainedOnce) {
    // Before the server list has arrived nothing is known of maintenance, so this failure shows no
    // such box. The two failures after it together show one.
    manager._boardcastSendFailed(LOGIN_C);
    StandInServer server;
    server.command(R"(list serverInUpdate "Back at noon")");
    configure(server.serverListAddress());
    SeverConsts& servers = *SeverConsts::Get();
    servers.start();
    // The comma lets each poll advance the fetch before it asks for the result.
    ASSERT_TRUE(eventually([&] { return servers.update(), servers.isServerInUpdatingCode(); }));

    manager._boardcastSendFailed(LOGIN_C);
    manager._boardcastSendFailed(LOGIN_C);
    EXPECT_THAT(java.takeCalls("showMessageBox"), ElementsAre("showMessageBox(@ShowMsgBoxTitle, Back at noon)"));
}

TEST_F(Connection, TheScriptsHearOfErrorReportsAndOfTheEndOfTheData) {
    struct : MessageHandler {
        void onReceiveMassage(const GameMessage* message) override {
            opcodes.push_back(static_cast<const MsgSeverInfoUpdate*>(message)->opcode);
        }
        std::vector<unsigned> opcodes;
    } scripts;
    MessageManager::Get()->regisiterMessageHandler(MSG_SEVERINFO_UPDATE, &scripts);
    receiveError(500, 1);
    receive(ASSEMBLE_FINISH_S, "");
    MessageManager::Get()->update();
    EXPECT_THAT(scripts.opcodes, ElementsAre(4, 108));
}

TEST_F(Connection, OnlyAHeartbeatWithATimeSetsTheServerTime) {
    // 0xC8 0x07 is the tag 72 + 7 * 128 = 968, field 121 as a varint, and 0x2A its value 42. The
    // empty body afterwards must leave that time as it is.
    receive(HEART_BEAT, "\xc8\x07\x2a");
    receive(HEART_BEAT, "");
    EXPECT_EQ(driver.getServerTime(), 42);
}
