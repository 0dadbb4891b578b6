#pragma once

#include "core/Singleton.h"

/// The qualities of the blur, as the device table numbers them.
enum class BlurQuality { Low = 1, Middle = 2, High = 3 };

/// Says what the device is good for.
class DeviceCfgMgr : public Singleton<DeviceCfgMgr> {
public:
    static DeviceCfgMgr* getInstance() { return Get(); }

    /// Looks the device's description, three numbers parted by '#', up in the device table. Low when in doubt.
    BlurQuality getDeviceBlurType() const;
};
