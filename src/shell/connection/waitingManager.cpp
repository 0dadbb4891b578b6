/*
 * Blocks clicks and shows an animation while replies are awaited. startWaiting counts each reply
 * in mAwaited and registers for its packet; arrival, an error report or a failed send lowers the
 * count, and at zero the registration goes. When nothing is awaited the animation is hidden. All
 * waits share one clock, mTimeLeft, and when update finds it run out, expire drops them together
 * and announces the timeouts.
 */
#include "shell/connection/waitingManager.h"

#include <algorithm>
#include <utility>

#include "Protobuf/KT.pb.h"
#include "Protobuf/SysProtocol.pb.h"
#include "core/Language.h"
#include "layout/LayoutManager.h"
#include "layout/LoadingAniPage.h"
#include "net/PacketManager.h"
#include "net/ThreadSocket.h"
#include "platform/libOS.h"
#include "shell/connection/ConnectionNotices.h"
#include "shell/driver/GamePrecedure.h"

namespace {

/// Null once the exit has deleted the pages.
LoadingAniPage* cover() { return LayoutManager::Get()->getPage<LoadingAniPage>(); }

void showAnimation() {
    const GamePrecedure& driver = *GamePrecedure::Get();
    if (!driver.isInLoadingScene()) {
        if (LoadingAniPage* page = cover()) page->showPage();
    } else if (LoginScreen* login = driver.getLoadingFrame()) {
        login->showLoadingAniPage();
    }
}

bool clicksCount() { return !waitingManager::Get()->getWaiting(); }

// Initialising this constant installs the gate while the library loads; the comma expression
// supplies its value.
const bool gateInstalled = (LayoutContainer::setClickGate(clicksCount), true);

}  // namespace

waitingManager::waitingManager() {
    registerErrReportHandler();
    PacketManager::Get()->registerPacketSendListener(this);
}

void waitingManager::registerErrReportHandler() { PacketManager::Get()->registerPacketHandler(ERROR_CODE, this); }

void waitingManager::startWaiting(int opcode, int replyOpcode, float seconds) {
    showAnimation();
    PacketManager::Get()->registerPacketHandler(replyOpcode, this);
    // A new wait can extend the shared time but not shorten it: with 4 seconds left, a wait of 10
    // makes it 10 and one of 2 leaves 4.
    mTimeLeft = std::max(mTimeLeft, seconds);
    ++mAwaited[replyOpcode];
    mReplyOfRequest.emplace(opcode, replyOpcode);
}

int waitingManager::getWaitingOpcode(int opcode) const {
    const auto recorded = mReplyOfRequest.find(opcode);
    return recorded == mReplyOfRequest.end() ? usualReplyTo(opcode) : recorded->second;
}

std::string waitingManager::getWaitingOpcode() const {
    std::string text = Language::Get()->getString("@SendPacketWaiting") + "\n";
    for (const auto& [opcode, count] : mAwaited) text += std::to_string(opcode) + "|" + std::to_string(count) + ",";
    return text;
}

// Hides the animations alone; the counts in mAwaited stay, and with them the wait.
void waitingManager::endWaiting() {
    const GamePrecedure& driver = *GamePrecedure::Get();
    if (LoginScreen* login = driver.getLoadingFrame(); login && driver.isInLoadingScene()) login->hidLoadingAniPage();
    if (LoadingAniPage* page = cover()) page->hidePage();
}

void waitingManager::abandonWaitsFor(int replyOpcode) {
    while (mAwaited.count(replyOpcode) > 0) _decreaseReason(replyOpcode);
}

void waitingManager::update(float dt) {
    if (!getWaiting()) return;
    mTimeLeft -= dt;
    if (mTimeLeft <= 0) expire();
}

void waitingManager::onReceivePacket(int opcode, const ProtocolMessage* message, const std::string& /*body*/) {
    _decreaseReason(opcode);
    if (const auto* report = dynamic_cast<const KTErrorCode*>(message)) {
        // An error report stands in for the reply to the request it names, so that wait ends too.
        _decreaseReason(getWaitingOpcode(report->ktcode()));
    }
}

void waitingManager::onBoardcastSendFailed(int opcode) { _decreaseReason(getWaitingOpcode(opcode)); }

void waitingManager::_decreaseReason(int replyOpcode) {
    if (const auto awaited = mAwaited.find(replyOpcode); awaited != mAwaited.end() && --awaited->second == 0) {
        mAwaited.erase(awaited);
        PacketManager::Get()->removePacketHandler(replyOpcode, this);
    }
    if (!getWaiting()) hideWaiting();
}

void waitingManager::expire() {
    PacketManager::Get()->removePacketHandler(this);
    // The line above removed this registration too, and error reports have to keep coming.
    registerErrReportHandler();
    hideWaiting();

    // A handler may start new waits, or delete this object.
    const auto lost = std::exchange(mAwaited, {});
    // One timeout goes out for each opcode, whatever its count. Handlers such as
    // PacketHandlerGeneral answer it with a re-login.
    for (const auto& [replyOpcode, count] : lost) PacketManager::Get()->_boardcastReceiveTimeout(replyOpcode);
    // Uses no member, since this object may be gone by now.
    if (ThreadSocket::Get()->getState() == SOCKET_IDLE) toastConnectionFailure("@SendPacketFailed");
}

void waitingManager::hideWaiting() {
    libOS::Get()->setWaiting(false);
    endWaiting();
}
