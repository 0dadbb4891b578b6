#pragma once

#include "core/Singleton.h"
#include "engine/base/Weak.h"

class KTLogin;

/// The login request of the channel's current account for a server.
KTLogin makeLoginRequest(int serverId);

/// Logs in again after the connection was lost: it reconnects to the same server and repeats the login request.
/// The first login is the login frame's.
class LoginPacket : public Singleton<LoginPacket>, public engine::Trackable {
public:
    /// Nothing is sent until this is set, which is when the player's data has arrived.
    void setEnabled(bool enabled) { mEnabled = enabled; }

    /// Logs in again, then ignores further calls for three seconds, or until no reply is awaited.
    void sendPacket();
    /// Logs in again whatever the cool-down says.
    void forceSentPacket() { _sendPacket(); }
    /// Whether the cool-down is over.
    bool canSendLoginPacket() const { return mReady; }

    void update(float dt);

private:
    static constexpr float kCoolDownSeconds = 3;

    void _sendPacket() const;

    bool mReady = true;
    float mCoolDown = kCoolDownSeconds;
    bool mEnabled = false;
};
