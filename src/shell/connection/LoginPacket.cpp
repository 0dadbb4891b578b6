/*
 * Builds the login request and repeats it after a lost connection. sendPacket closes the gate
 * mReady, and update opens it again once the time is up or no reply is awaited.
 */
#include "shell/connection/LoginPacket.h"

#include "Protobuf/KT.pb.h"
#include "Protobuf/Login.pb.h"
#include "net/PacketManager.h"
#include "platform/libOS.h"
#include "platform/libPlatformManager.h"
#include "shell/connection/waitingManager.h"
#include "shell/driver/GamePrecedure.h"
#include "update/SeverConsts.h"

namespace {
std::string orNone(const std::string& text) { return text.empty() ? "none" : text; }
}  // namespace

KTLogin makeLoginRequest(int serverId) {
    libPlatform& platform = *libPlatformManager::getPlatform();
    const int channel = platform.getPlatformId();
    KTLogin login;
    login.set_puid(orNone(platform.loginUin()));
    login.set_deviceid(orNone(libOS::Get()->getDeviceID()));
    login.set_platform(platform.getPlatformInfo() + "#" + std::to_string(channel));
    login.set_version(SeverConsts::Get()->getLocalVersion());
    login.set_token(platform.sessionID());
    login.set_sdkid(channel);
    login.set_serverid(serverId);
    return login;
}

void LoginPacket::sendPacket() {
    if (!mReady) return;
    // The cool-down starts even when _sendPacket then sends nothing, being disabled or unable to
    // reconnect.
    mReady = false;
    mCoolDown = kCoolDownSeconds;
    _sendPacket();
}

void LoginPacket::update(float dt) {
    if (mReady) return;
    if (mCoolDown > 0 && waitingManager::Get()->getWaiting()) {
        mCoolDown -= dt;
    } else {
        mReady = true;
    }
}

void LoginPacket::_sendPacket() const {
    if (!mEnabled || !PacketManager::Get()->reconnect()) return;
    const KTLogin login = makeLoginRequest(GamePrecedure::Get()->getServerID());
    // Sending with a wait makes GamePacketManager start the reply wait, unless its failure page is
    // on screen; reply opcode 0 stands for the usual one.
    PacketManager::Get()->sendPakcet(LOGIN_C, &login, true, 0);
}
