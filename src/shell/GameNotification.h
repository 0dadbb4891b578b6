#pragma once

#include <string>

#include "core/Singleton.h"

/// System notifications that call the player back to the game.
class GameNotification : public Singleton<GameNotification> {
public:
    /// Schedules one notification for the next time that it is this local time of day. The server's clock decides
    /// when the device's is more than five minutes off.
    void addDailyNotification(int hour, int minute, int second, const std::string& text);

    /// The game has no notifications of its own to add.
    void addNotification() {}
};
