/*
 * Takes the player from the tap on enter to the main menu, or back to the enter button.
 * onEnterTapped lets a request go out once the channel login is done and a listed server is
 * selected; sendLogin then sets up the connection, registers the frame for replies and errors, and
 * sends it. A good reply is recorded, handed to the driver and announced by a message that opens
 * the main menu. A refusal is shown in a box, and onRefusalRead afterwards clears the wait for
 * another try.
 */
#include "Protobuf/KT.pb.h"
#include "Protobuf/Login.pb.h"
#include "Protobuf/SysProtocol.pb.h"
#include "core/BlackBoard.h"
#include "core/TimeCalculator.h"
#include "core/VaribleManager.h"
#include "core/messages/GameMessages.h"
#include "core/messages/MessageManager.h"
#include "core/text/GameMaths.h"
#include "core/text/StringConverter.h"
#include "engine/files/UserSettings.h"
#include "login/LoadingFrame.h"
#include "login/LoginTexts.h"
#include "login/ServerHistory.h"
#include "net/PacketManager.h"
#include "platform/libOS.h"
#include "platform/libPlatformManager.h"
#include "shell/connection/LoginPacket.h"
#include "shell/connection/waitingManager.h"
#include "shell/driver/GamePrecedure.h"
#include "shell/driver/ServerDateManager.h"

namespace {

/// As long as any reply is waited for.
constexpr float kReplyTimeoutSeconds = 10;

/// One model of phone cannot play sound effects reliably.
bool mustStaySilent(const std::string& device) {
    const auto names = [&](const char* part) { return GameMaths::hasSubString(device.c_str(), part); };
    return (names("samsung") || names("SAMSUNG")) && names("9100");
}

/// Once it has run out, the application exits the next time it goes to the background.
void startExitCountdown() {
    constexpr char kName[] = "ExitGameTime";
    const std::string seconds = VaribleManager::Get()->getSetting(kName);
    if (!seconds.empty()) TimeCalculator::Get()->createTimeCalcultor(kName, StringConverter::parseInt(seconds));
}

}  // namespace

int LoadingFrame::_getOpcode() const { return LOGIN_S; }

void LoadingFrame::onEnterTapped() {
    GamePrecedure::Get()->beginLogin();
    libPlatform& platform = *libPlatformManager::getPlatform();
    if (!platform.getLogined()) return platform.login();

    const GameServer* server = SeverConsts::Get()->getServerList().find(mSeverId);
    if (server && mSeverId > 0) return sendLogin(*server);
    // The selected server has left the list, so the selection is dropped and the player chooses
    // again.
    if (mSeverId > 0) mSeverId = ServerList::kNoServer;
    showSevers(true);
}

void LoadingFrame::sendLogin(const GameServer& server) {
    PacketManager& packets = *PacketManager::Get();
    packets.init(server.address, server.port);
    showEnterAndLoginingIn();
    // Registered before the request goes out, so that no reply can arrive without a handler; a
    // refusal comes as ERROR_CODE, not as LOGIN_S.
    packets.registerPacketHandler(LOGIN_S, this);
    packets.registerPacketHandler(ERROR_CODE, this);

    const KTLogin login = makeLoginRequest(server.id);
    if (mustStaySilent(login.platform())) BlackBoard::Get()->mEffectsDisabled = true;

    GamePrecedure& driver = *GamePrecedure::Get();
    driver.setUin(libPlatformManager::getPlatform()->loginUin());
    driver.setServerID(server.id);
    // Held back during the login; onLoginReply turns it on again.
    driver.setAlertServerUpdating(false);
    engine::UserSettings::instance().setStringForKey("serverName", mSeverName);

    // onErrorReport ignores errors until this is set.
    mIsLoginSent = true;
    LoginPacket::Get()->setEnabled(false);
    packets.sendPakcet(LOGIN_C, &login, true, 0);
    startExitCountdown();
}

void LoadingFrame::onReceivePacket(int opcode, const ProtocolMessage* message, const std::string& /*body*/) {
    // The first reply fixes the server to compare with, so a first login on server 3 is no change,
    // while a later one on server 5 makes recordPlayer reset the record.
    if (mLastLoginSeverId == 0) mLastLoginSeverId = mSeverId;

    if (opcode == LOGIN_S) {
        const auto* reply = dynamic_cast<const KTLoginRet*>(message);
        // An id below 1 counts as a failed login; a reply with no id at all passes, and
        // recordPlayer then keeps the former one.
        if (!reply || (reply->has_playerid() && reply->playerid() < 1)) return showEnter();
        onLoginReply(*reply);
    } else if (const auto* report = dynamic_cast<const KTErrorCode*>(message)) {
        onErrorReport(*report);
    }
}

void LoadingFrame::onLoginReply(const KTLoginRet& reply) {
    recordPlayer(reply);
    GamePrecedure& driver = *GamePrecedure::Get();
    if (reply.timestamp() > 0) driver.setServerTime(reply.timestamp());
    if (reply.roleitemid() == 0) driver.skipLoginData();
    driver.preEnterMainMenu();
    ServerHistory(libPlatformManager::getPlatform()->loginUin()).recordLogin(mSeverId);

    const MsgLoadingFrameEnterGame enterGame;
    // onReceiveMassage answers this by entering the main menu, so the player's record, the server
    // time and the driver's preparations come first.
    MessageManager::Get()->sendMessage(&enterGame);
    PacketManager::Get()->removePacketHandler(this);
    driver.setAlertServerUpdating(true);
}

void LoadingFrame::recordPlayer(const KTLoginRet& reply) {
    ServerDateManager& record = *ServerDateManager::Get();
    if (reply.has_playerid()) {
        // While no positive id is on record there is no former player to differ from.
        const bool isOtherPlayer = record.m_iPlayerID > 0 && record.m_iPlayerID != reply.playerid();
        if (mSeverId != mLastLoginSeverId || isOtherPlayer) {
            mLastLoginSeverId = mSeverId;
            // Reset before the new ids are written, or it would clear them as well.
            record.reset();
        }
        record.m_iPlayerID = reply.playerid();
    }
    record.m_iRoleItemID = reply.roleitemid();
    if (reply.timestamp() > 0) record.m_iTimeStamp = reply.timestamp();
}

void LoadingFrame::onReceiveMassage(const GameMessage* message) {
    if (message->getTypeId() == MSG_LOADINGFRAME_ENTERGAME) GamePrecedure::Get()->enterMainMenu();
}

// ERROR_CODE can report on other requests, so a report is dropped unless a login was sent and it
// names that login.
void LoadingFrame::onErrorReport(const KTErrorCode& report) {
    // Servers name the login by its request or by its reply.
    if (!mIsLoginSent || (report.ktcode() != LOGIN_C && report.ktcode() != LOGIN_S)) return;
    PacketManager::Get()->removePacketHandler(this);
    libOS::Get()->showMessagebox(loginTexts::loginRefused(report), kLoginRefusedBox);
}

void LoadingFrame::onRefusalRead() {
    mIsLoginSent = false;
    waitingManager& waits = *waitingManager::Get();
    if (waits.getWaiting()) {
        // The reply will not come, and every tap would be dropped until it timed out.
        waits.forgetWaits();
        waits.endWaiting();
    } else {
        LoginPacket::Get()->setEnabled(true);
    }
    showEnter();
}

void LoadingFrame::onConnectFailed(const std::string& /*host*/, int /*port*/) {
    // Advancing the waits by the full 10 seconds makes them run out at once instead of holding up
    // the next tap.
    waitingManager::Get()->update(kReplyTimeoutSeconds);
    showEnter();
    libOS::Get()->showMessagebox(loginTexts::connectFailed(), kConnectFailedBox);
    PacketManager::Get()->removePacketHandler(this);
}
