#pragma once

#include <array>
#include <string>

#include "core/ListenerSet.h"
#include "platform/BUYINFO.h"
#include "platform/ChannelId.h"
#include "platform/platformListener.h"

/// Settings for a channel's SDK; what each means is up to the platform that reads it.
struct SDK_CONFIG_STU {
    std::array<std::string, 15> values;
};

/// A distribution channel: its accounts, its payments and its pages. Requests return at once, and their
/// results reach the listeners later. libPlatformManager holds the current one. Main thread only.
class libPlatform : public engine::Trackable {
public:
    /// The message of the report that a purchase has been handed to the channel.
    static constexpr char kHandedOver[] = "success";

    virtual ~libPlatform() = default;

    void registerListener(platformListener* listener) { mListeners.add(listener); }
    void removeListener(platformListener* listener) { mListeners.remove(listener); }

    virtual void initWithConfigure(const SDK_CONFIG_STU& config) = 0;
    virtual void updateApp() {}

    // The account. A text returned by reference is valid until the same call is made again, or logout.
    virtual void login() = 0;
    virtual void relogin() {}
    virtual void logout() {}
    void nativeLogout() {}
    virtual void switchUsers() {}
    virtual bool getLogined() = 0;
    virtual const std::string& loginUin() = 0;
    virtual const std::string& sessionID();
    virtual const std::string& nickName();
    /// What the channel's account names begin with.
    virtual std::string getPlatformPrefixName();

    // Guest accounts (try users)
    virtual bool getIsTryUser() { return false; }
    virtual void callPlatformBindUser() {}
    virtual void notifyGameSvrBindTryUserToOkUserResult(int /*result*/) {}

    // Payment
    virtual void buyGoods(const BUYINFO&) {}
    virtual std::string getPlatformMoneyName() = 0;
    /// The channel's money to one of the game's price units.
    virtual float getPlatformChangeRate() { return 1.0f; }

    // Which channel this is
    virtual std::string getClientChannel() = 0;
    virtual int getPlatformId() = 0;         ///< A ChannelId.
    virtual int getChanleId() { return 0; }  ///< The sub-channel.
    virtual std::string getPackageName() { return {}; }
    /// The device's description, "#" and the client channel.
    std::string getPlatformInfo();

    // The channel's own pages
    virtual void openBBS() {}
    virtual void userFeedBack() {}
    virtual void showAccountCenter() {}
    virtual void setToolBarVisible(bool /*visible*/) {}

    // What the game tells the channel
    virtual void notifyEnterGame() {}
    virtual void notifyRoleLogin(int, const std::string&, int, int, int, const std::string&) {}
    virtual void gamePause() {}

    // Relays to the listeners of libOS
    virtual void onShareEngineMessage(bool success);
    virtual void onPlayMovieEnd();
    virtual void onMotionShake();

    void _boardcastNeedUpdateApp(bool success, const std::string& message);
    void _boardcastLoginResult(bool success, const std::string& message);
    void _boardcastBuyinfoSent(bool success, const BUYINFO& purchase, const std::string& message);
    /// The one broadcast that still reaches a listener which was removed after it began.
    void _boardcastOnPlayMovieEnd();

    /// Calls a member of every listener that is still registered when its turn comes.
    template <class Method, class... Args>
    void boardcast(Method method, const Args&... args) {
        mListeners.forEach([&](platformListener& listener) {
            if (mListeners.contains(&listener)) (listener.*method)(args...);
        });
    }

protected:
    /// The type, a ChannelId, selects the prefix of account names.
    explicit libPlatform(int platformType) : mPlatformType(platformType) {}

private:
    ListenerSet<platformListener> mListeners;
    int mPlatformType;
};
