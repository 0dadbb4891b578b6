#pragma once

#include <string>

#include "engine/base/Weak.h"

/// Hears what the OS reports while it is registered with libOS. Every listener hears every dialog, and
/// tells its own message boxes by their tags.
class libOSListener : public engine::Trackable {
public:
    virtual void onInputboxEnter(const std::string& /*text*/) {}
    virtual void onInputboxCancel(const std::string& /*text*/) {}
    virtual void onMessageboxEnter(int /*tag*/) {}
    virtual void onShareEngineMessage(bool /*success*/, const std::string& /*text*/) {}
    virtual void onPlayMovieEndMessage() {}
    virtual void onMotionShakeMessage() {}

protected:
    ~libOSListener() = default;
};
