#pragma once

#include <string>

#include "engine/base/Weak.h"

class libPlatform;
struct BUYINFO;

/// Hears what the channel reports while it is registered with a libPlatform.
class platformListener : public engine::Trackable {
public:
    virtual void onInit(libPlatform*, bool /*success*/, const std::string& /*message*/) {}
    /// The channel's own update check has ended.
    virtual void onUpdate(libPlatform*, bool /*success*/, const std::string& /*message*/) {}
    virtual void onLogin(libPlatform*, bool /*success*/, const std::string& /*message*/) {}
    virtual void onPlatformLogout(libPlatform*) {}

    /// Comes twice for a purchase: when the channel is handed it (success, libPlatform::kHandedOver), which
    /// says nothing of the payment, and later with the channel's outcome and an empty message.
    virtual void onBuyinfoSent(libPlatform*, bool /*success*/, const BUYINFO&, const std::string& /*message*/) {}

    /// The channel asks the game server to move a guest's (try user's) game to a full account.
    virtual void onRequestBindTryUserToOkUser(const std::string& /*tryUser*/, const std::string& /*okUser*/) {}
    virtual void onTryUserRegistSuccess() {}

    virtual void onShareEngineMessage(bool /*success*/) {}
    virtual void onPlayMovieEnd() {}
    virtual void onMotionShake() {}

protected:
    ~platformListener() = default;
};
