#include "shell/connection/GamePacketManager.h"

#include <utility>

#include "Protobuf/KT.pb.h"
#include "core/VaribleManager.h"
#include "core/messages/PageMessage.h"
#include "core/text/StringConverter.h"
#include "layout/MessageBoxPage.h"
#include "net/PacketManager.h"
#include "net/ThreadSocket.h"
#include "shell/connection/ConnectionNotices.h"
#include "shell/connection/LoginPacket.h"
#include "shell/connection/waitingManager.h"
#include "shell/driver/GamePrecedure.h"
#include "update/SeverConsts.h"

namespace {

constexpr char kConnectFailedPage[] = "ConnectFailedPage";
constexpr float kReplyWaitSeconds = 10;
/// A packet of the scripts' whose failure is not shown, but made good by a re-login.
constexpr int kQuietlyFailingOpcode = 993;

const bool registered = PacketManager::Get()->registerPacketSendListener(GamePacketManager::Get());

/// A login goes out on a new connection, where no reply to an earlier one will come. What was sent without a
/// connection is still queued: from the login frame, all of it may be meant for another server or account.
void replaceEarlierLogin() {
    waitingManager::Get()->abandonWaitsFor(LOGIN_S);
    if (GamePrecedure::Get()->isInLoadingScene()) {
        ThreadSocket::Get()->discardUnsent();
    } else {
        ThreadSocket::Get()->discardUnsent(LOGIN_C);
    }
}

}  // namespace

void GamePacketManager::onPreSend(int opcode, const ProtocolMessage*, bool) { prepareSend(opcode); }

void GamePacketManager::onPreSend(int opcode, const char*, int, bool) { prepareSend(opcode); }

void GamePacketManager::prepareSend(int opcode) {
    if (std::exchange(mNeedRelogin, false)) LoginPacket::Get()->forceSentPacket();
    if (opcode == LOGIN_C) replaceEarlierLogin();
}

void GamePacketManager::onPostSend(int opcode, const ProtocolMessage*, bool wait, int replyOpcode) {
    if (!wait || isPageOnScreen()) return;
    waitingManager::Get()->startWaiting(opcode, replyOpcode ? replyOpcode : usualReplyTo(opcode), kReplyWaitSeconds);
}

void GamePacketManager::onPostSend(int opcode, const char*, int, bool wait) { onPostSend(opcode, nullptr, wait, 0); }

void GamePacketManager::onBoardcastPacketToHandler(int, const ProtocolMessage*, const std::string&) {
    mConnectFailedTimes = 0;
    if (std::exchange(mConnectFailedPageShown, false)) postPageMessage<MsgMainFramePopPage>(kConnectFailedPage);
}

void GamePacketManager::onBoardcastConnectionFailed(const std::string&, int) {
    ++mConnectFailedTimes;
    // The login frame reports the failure itself. It cannot show the page, and still needs its server list.
    if (mConnectFailedPageShown || GamePrecedure::Get()->isInLoadingScene()) return;

    const VaribleManager& settings = *VaribleManager::Get();
    if (StringConverter::parseBool(settings.getSetting("ReconnectShowFlag")) &&
        mConnectFailedTimes >= StringConverter::parseUnsignedInt(settings.getSetting("ReconnectMaxTimes"))) {
        showConnectFailedPage();
    }
}

void GamePacketManager::showConnectFailedPage() {
    postPageMessage<MsgMainFramePushPage>(kConnectFailedPage);
    waitingManager::Get()->endWaiting();
    waitingManager::Get()->forgetWaits();
    mNeedRelogin = false;
    mConnectFailedTimes = 0;
    mConnectFailedPageShown = true;
    SeverConsts::Free();
}

bool GamePacketManager::isPageOnScreen() const {
    return mConnectFailedPageShown && !GamePrecedure::Get()->isInLoadingScene();
}

void GamePacketManager::onBoardcastSendFailed(int opcode) {
    if (isPageOnScreen()) {
        waitingManager::Get()->endWaiting();
        mNeedRelogin = false;
    } else if (GamePrecedure::Get()->isKickedOut()) {
        MessageBoxPage::showMsg("@UserKickoutMsg");
    } else if (opcode == kQuietlyFailingOpcode) {
        mNeedRelogin = true;
    } else {
        toastConnectionFailure("@SendPacketFailed");
    }
}

void GamePacketManager::onBoardcastReceiveFailed() { toastConnectionFailure("@ReceivePacketFailed"); }

void GamePacketManager::onBoardcastPacketError(int, const std::string& text) {
    MessageBoxPage::showMsg(text.empty() ? "@ReceivedTimeout" : text);
}
