/*
 * Turns the game's requests into calls on three Java classes: engineHelper for device services and
 * dialogs, gameActivity for restart, sharing and movies, and analyticsToolHelp for events. Getters
 * replace a missing answer with a fixed fallback. Dialog answers come back through the two static
 * callbacks, which fetch the singleton and notify the registered listeners. Analytics events
 * depend on a flag that initAnalytics sets, so it must run first.
 */
#include "platform/libOS.h"

#include <sys/sysinfo.h>

#include <cstdio>

#include "BuildSettings.h"
#include "core/files/GameFiles.h"
#include "engine/base/Log.h"
#include "engine/host/Dialogs.h"
#include "platform/JavaClasses.h"

namespace {

constexpr char kGameTitle[] = "Kelvaris";
// Reported when sysinfo fails, so that callers still get a plausible amount and not 0.
constexpr int kAssumedFreeMiB = 150;
constexpr int kNoProgress = -1;
constexpr engine::EditTextStyle kInputboxStyle{/*inputMode*/ 0, /*inputFlag*/ 1, /*returnType*/ 1, /*maxLength*/ 256};

}  // namespace

void libOS::showMessagebox(const std::string& text, int tag) {
    // The tag travels with the dialog and returns through the callback, which is how listeners
    // recognise their own box.
    engine::showDialogJNI(text, "", TheDialogOkCallback, tag);
}

void libOS::showInputbox(bool /*multiline*/, const std::string& title, const std::string& message) {
    engine::showEditTextDialogJNI(title, message, kInputboxStyle, TheEditTextCallback);
}

void libOS::setWaiting(bool show) { engineHelper.call("showWaitingView", show, kNoProgress, ""); }

int libOS::avalibleMemory() {
    struct sysinfo system {};
    if (::sysinfo(&system) != 0) return kAssumedFreeMiB;
    // sysinfo counts in units of mem_unit bytes. Widening to 64 bits before multiplying avoids
    // overflow where unsigned long has 32 bits, and the shift turns bytes into MiB: 262144 units
    // of 4096 bytes are 2^30 bytes, or 1024 MiB.
    return static_cast<int>(uint64_t{system.freeram} * system.mem_unit >> 20);
}

int64_t libOS::getFreeSpace() { return static_cast<int64_t>(game_getFreeSpace()); }

NetworkStatus libOS::getNetWork() {
    // The cast keeps numbers that the enum does not name, so compare with kNoNetwork to test for a
    // connection. A missing answer counts as no network.
    return static_cast<NetworkStatus>(engineHelper.call<int>("getNetworkStatus").value_or(kNoNetwork));
}

// The fallback is the same text on every device, so an id from here is not necessarily unique.
std::string libOS::getDeviceID() { return engineHelper.call<std::string>("getDeviceID").value_or("AndroidDeviceID"); }

std::string libOS::getDeviceInfo() {
    return engineHelper.call<std::string>("getDeviceInfo").value_or("AndroidDeviceInfo");
}

std::string libOS::getPlatformInfo() {
    return engineHelper.call<std::string>("getPlatformInfo").value_or("AndroidPlatformInfo");
}

// std::remove handles both files and empty folders, whereas the system's rmdir would refuse a
// file.
int libOS::rmdir(const std::string& path) { return std::remove(path.c_str()); }

void libOS::requestRestart() { gameActivity.call("requestRestart"); }

void libOS::openURL(const std::string& url) { engineHelper.call("openUrlOutside", url); }

const std::string& libOS::generateSerial() {
    // The assignment yields mLastSerial itself, so the returned reference stays valid but its text
    // changes with the next call. Without an answer from the host the serial is empty.
    return mLastSerial = engineHelper.call<std::string>("generateNewOrderSerial").value_or("");
}

void libOS::addNotification(const std::string& text, int seconds, bool flag) {
    // Integer division drops the remainder: 90 seconds become 1 minute, and anything under 60
    // becomes 0.
    const int minutes = seconds / 60;
    engine::logTagged("libOS", "libOS::addNotification(%s,%d,%d)", text.c_str(), minutes, flag);
    engineHelper.call("showNotification", kGameTitle, text, minutes);
}

void libOS::clearNotification() { engineHelper.call("clearNotification"); }

void libOS::initAnalytics(const std::string& /*unused*/) {
    analyticsToolHelp.call("initAnalytics", settings::kAnalyticsKey);
    // Set without looking at the result of the call, so it means that analytics was requested, not
    // that the host has it.
    mAnalyticsStarted = true;
}

void libOS::initUserID(const std::string& userId) { analyticsToolHelp.call("initAnalyticsUserID", userId); }

void libOS::analyticsLogEvent(const std::string& name) {
    if (mAnalyticsStarted) analyticsToolHelp.call("analyticsLogEvent", name);
}

void libOS::analyticsLogEvent(const std::string& name, const std::map<std::string, std::string>& parameters,
                              bool timed) {
    // The host collects the parameters in one map that outlives the call, so it is emptied first,
    // then filled pair by pair, then sent. If clearing or adding fails, the event is dropped,
    // which keeps it from going out with stale or partial parameters.
    if (!mAnalyticsStarted || !analyticsToolHelp.call("clearParamsMap")) return;
    for (const auto& [key, value] : parameters) {
        if (!analyticsToolHelp.call("addParamsMapOnePair", key, value)) return;
    }
    analyticsToolHelp.call("analyticsLogMapParamsEvent", name, timed);
}

void libOS::analyticsLogEndTimeEvent(const std::string& name) {
    if (mAnalyticsStarted) analyticsToolHelp.call("analyticsLogEndTimeEvent", name);
}

void libOS::WeChatOpen() { gameActivity.call("openWeChat"); }

void libOS::weChatShareFriends(const std::string& text) { gameActivity.call("shareToFriends", text); }

void libOS::weChatShareFriends(const std::string& first, const std::string& second) {
    gameActivity.call("shareToFriends", first, second);
}

void libOS::weChatSharePerson(const std::string& text) { gameActivity.call("shareToPerson", text); }

void libOS::weChatSharePerson(const std::string& first, const std::string& second) {
    gameActivity.call("shareToPerson", first, second);
}

void libOS::playMovie(const std::string& fileName, bool skippable) {
    gameActivity.call("playMovie", fileName, skippable);
}

void libOS::stopMovie() { gameActivity.call("stopMovie"); }

void libOS::_boardcastMessageboxOK(int tag) { mListeners.notify(&libOSListener::onMessageboxEnter, tag); }

void libOS::boardcastShareEngineMessage(bool success) {
    mListeners.notify(&libOSListener::onShareEngineMessage, success, "");
}

void libOS::boardcastMessageOnPlayEnd() { mListeners.notify(&libOSListener::onPlayMovieEndMessage); }

void libOS::boardcastMotionShakeMessage() { mListeners.notify(&libOSListener::onMotionShakeMessage); }

void libOS::TheDialogOkCallback(int tag) { Get()->_boardcastMessageboxOK(tag); }

// Both listener methods take the text, so a cancelled input box delivers it too.
void libOS::TheEditTextCallback(const std::string& text, bool cancelled) {
    Get()->mListeners.notify(cancelled ? &libOSListener::onInputboxCancel : &libOSListener::onInputboxEnter, text);
}
