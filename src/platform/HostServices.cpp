/*
 * Forwards each request to a static Java method of the engine's helper; without an answer, the
 * pause query reports false.
 */
#include "platform/HostServices.h"

#include "platform/JavaClasses.h"

bool getIsOnTempShortPause() { return engineHelper.call<bool>("getIsOnTempShortPause").value_or(false); }

void showAnnouncement(const std::string& text) { engineHelper.call("showGameAnnounce", text); }

void callPlatformSupportThirdShare(const std::string& text, const std::string& imagePath) {
    engineHelper.call("callPlatformSupportThirdShare", text, imagePath);
}
