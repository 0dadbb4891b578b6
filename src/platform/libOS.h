#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/ListenerSet.h"
#include "core/Singleton.h"
#include "platform/libOSListener.h"

/// What libOS::getNetWork reports. Any other value is a network too.
enum NetworkStatus : int { kNoNetwork = 0, kWifiNetwork = 1, kMobileNetwork = 2 };

/// The game's gateway to all that the phone offers besides the channel's SDK. What the host does not
/// provide does nothing, or gives a fixed fallback. Main thread only.
class libOS : public Singleton<libOS>, public engine::Trackable {
public:
    static libOS* getInstance() { return Get(); }

    /// A listener that is removed during a broadcast still hears that one.
    void registerListener(libOSListener* listener) { mListeners.add(listener); }
    void removeListener(libOSListener* listener) { mListeners.remove(listener); }

    // Dialogs return at once; their answers reach the listeners.
    void showMessagebox(const std::string& text, int tag = 0);
    void showInputbox(bool multiline, const std::string& title = "", const std::string& message = "");
    void setWaiting(bool show);

    // The device
    static int avalibleMemory();  ///< Free RAM in MiB.
    int64_t getFreeSpace();       ///< Free bytes on the external storage; 0 when unknown.
    NetworkStatus getNetWork();
    std::string getDeviceID();
    std::string getDeviceInfo();
    std::string getPlatformInfo();
    /// Removes a file or an empty folder; 0 on success.
    int rmdir(const std::string& path);

    void requestRestart();
    void openURL(const std::string& url);
    void emailTo(const std::string&, const std::string&, const std::string&, const std::string&) {}

    /// A new order serial, valid until the next call.
    const std::string& generateSerial();

    /// Shows a system notification after the whole minutes in `seconds`. The flag is only logged.
    void addNotification(const std::string& text, int seconds, bool flag = false);
    void clearNotification();

    // Analytics. Events are dropped until initAnalytics, which takes its key from the build settings.
    void initAnalytics(const std::string& unused);
    void initUserID(const std::string& userId);
    void analyticsLogEvent(const std::string& name);
    void analyticsLogEvent(const std::string& name, const std::map<std::string, std::string>& parameters,
                           bool timed = false);
    void analyticsLogEndTimeEvent(const std::string& name);

    // The chat application, which the host sets up and installs.
    void WeChatInit(const std::string& /*applicationId*/) {}
    bool WeChatIsInstalled() { return true; }
    void WeChatInstall() {}
    void WeChatOpen();
    void weChatShareFriends(const std::string& text);
    void weChatShareFriends(const std::string& first, const std::string& second);
    void weChatSharePerson(const std::string& text);
    void weChatSharePerson(const std::string& first, const std::string& second);

    void playMovie(const std::string& fileName, bool skippable);
    void stopMovie();

    void _boardcastMessageboxOK(int tag);
    void boardcastShareEngineMessage(bool success);
    void boardcastMessageOnPlayEnd();
    void boardcastMotionShakeMessage();

private:
    static void TheDialogOkCallback(int tag);
    static void TheEditTextCallback(const std::string& text, bool cancelled);

    ListenerSet<libOSListener> mListeners;
    std::string mLastSerial;
    bool mAnalyticsStarted = false;
};
