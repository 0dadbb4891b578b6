#pragma once

#include "platform/libPlatform.h"

/// The default channel platform. The channel's SDK lives in the Java application, and this class only
/// forwards to it, so one library serves every channel.
class libQuorin : public libPlatform {
public:
    libQuorin() : libPlatform(SDKID_UNKNOWNED) {}

    void initWithConfigure(const SDK_CONFIG_STU&) override {}

    void login() override;
    void logout() override;
    void switchUsers() override;
    bool getLogined() override;
    const std::string& loginUin() override;
    const std::string& sessionID() override;
    const std::string& nickName() override;

    bool getIsTryUser() override;
    void callPlatformBindUser() override;
    void notifyGameSvrBindTryUserToOkUserResult(int result) override;

    /// Always buys one unit. The listeners hear of the hand-over before this returns, with kHandedOver.
    void buyGoods(const BUYINFO& purchase) override;
    std::string getPlatformMoneyName() override { return {}; }

    std::string getClientChannel() override;
    int getPlatformId() override;
    int getChanleId() override;
    std::string getPackageName() override;

    void openBBS() override;
    void userFeedBack() override;
    void setToolBarVisible(bool visible) override;
    void notifyEnterGame() override;

private:
    std::string mUin;
    std::string mSessionId;
    std::string mNickName;
};
