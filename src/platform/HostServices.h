#pragma once

#include <string>

// What the host offers that belongs neither to libOS nor to a channel platform.

/// Whether the application is leaving the screen only briefly, say for the channel's payment page.
bool getIsOnTempShortPause();

/// Shows the host's bulletin board.
void showAnnouncement(const std::string& text);

/// Shares through the channel's SDK.
void callPlatformSupportThirdShare(const std::string& text, const std::string& imagePath);
