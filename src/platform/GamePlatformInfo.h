#pragma once

#include <string>

#include "core/Singleton.h"
#include "platform/libPlatform.h"

/// Which channel platform this build uses, and what the login frame starts it with.
class GamePlatformInfo : public Singleton<GamePlatformInfo> {
public:
    static GamePlatformInfo* getInstance() { return Get(); }

    GamePlatformInfo() { init(false); }

    /// Names the platform and the configuration file; on request also creates the platform and makes it current.
    void init(bool createPlatform);

    /// Runs at start-up, before anything asks for the platform.
    void registerPlatform() { init(true); }

    const std::string& getPlatformName() const { return mPlatformName; }
    const std::string& getConfigFileName() const { return mConfigFileName; }
    const SDK_CONFIG_STU& getSdkConfig() const { return mSdkConfig; }

private:
    std::string mPlatformName;
    std::string mConfigFileName;
    SDK_CONFIG_STU mSdkConfig;
};
