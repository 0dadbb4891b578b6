#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/libPlatform.h"

/// The channel platforms by name, and which of them the game uses.
class libPlatformManager : public Singleton<libPlatformManager>, public engine::Trackable {
public:
    static libPlatformManager* getInstance() { return Get(); }

    /// The current platform; null until GamePlatformInfo::registerPlatform has run.
    static libPlatform* getPlatform() { return Get()->mCurrent; }

    /// A name that is taken keeps its first platform. Always true.
    bool registerPlatform(const std::string& name, std::unique_ptr<libPlatform> platform);

    /// An unknown name leaves the current platform as it is.
    void setPlatform(const std::string& name);

private:
    libPlatform* mCurrent = nullptr;
    std::map<std::string, std::unique_ptr<libPlatform>> mPlatforms;
};
