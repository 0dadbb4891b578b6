#pragma once

#include <string>

#include "core/Singleton.h"
#include "net/PacketHandler.h"
#include "platform/platformListener.h"

/// Keeps the order serials of paid purchases in the stored settings, one list for each server and account:
/// `{"list":[{"s":"SERIAL"}]}`. Since paying takes the player out of the game, every report also brings a closed
/// connection back. No server confirms a purchase to it, so it is registered for no packet.
class buyingCheck final : public Singleton<buyingCheck>, public platformListener, public PacketHandler {
public:
    /// Starts listening to the current platform.
    void init();

    void onBuyinfoSent(libPlatform* platform, bool success, const BUYINFO& purchase,
                       const std::string& message) override;
};
