#pragma once

#include <string>

#include "tables/Table.h"

/// The class of the Android devices with this key, up to a threshold. The class picks the quality of the blur.
struct AndroidDeviceItem {
    unsigned id = 0;
    unsigned deviceKey = 0;
    float threshold = 0;
    float threshold2 = 0;
    int cfgType = 0;
};

inline Cells& operator>>(Cells& cells, AndroidDeviceItem& row) {
    return cells >> row.id >> row.deviceKey >> row.threshold >> row.threshold2 >> row.cfgType;
}

class AndroidDeviceTableManager
    : public KeyedTable<AndroidDeviceTableManager, &AndroidDeviceItem::id, Duplicates::LastWins> {
public:
    AndroidDeviceTableManager() { init("AndroidDevices.txt"); }

    /// The class for the three numbers of a device's description: that of the first row with this key whose threshold
    /// is at least `x`. It is the lowest class when no row fits or `y` is below 0.5.
    int getAndroidCfgType(unsigned deviceKey, float x, float y) {
        constexpr int kLowestClass = 1;
        if (y < 0.5f) return kLowestClass;
        const auto* row = findIf([&](const auto& item) { return item.deviceKey == deviceKey && item.threshold >= x; });
        return row ? row->cfgType : kLowestClass;
    }
};

struct IOSDeviceItem {
    unsigned id = 0;
    std::string deviceName;
    std::string model;
    int cfgType = 0;
};

inline Cells& operator>>(Cells& cells, IOSDeviceItem& row) {
    return cells >> row.id >> row.deviceName >> row.model >> row.cfgType;
}

class IOSDeviceTableManager : public KeyedTable<IOSDeviceTableManager, &IOSDeviceItem::id, Duplicates::LastWins> {
public:
    IOSDeviceItem* getIOSDeviceItemByName(const std::string& model) { return findBy(&IOSDeviceItem::model, model); }
};
