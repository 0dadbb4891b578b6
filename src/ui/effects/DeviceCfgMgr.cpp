/*
 * Splits the device's description at its first two '#' and has the device table turn the three
 * numbers into a blur quality.
 */
#include "ui/effects/DeviceCfgMgr.h"

#include "core/text/StringConverter.h"
#include "platform/libOS.h"
#include "tables/DeviceTables.h"

BlurQuality DeviceCfgMgr::getDeviceBlurType() const {
    const std::string device = libOS::getInstance()->getDeviceInfo();
    const size_t first = device.find('#');
    // Passes a missing first '#' on, so that one check below covers both.
    const size_t second = first == std::string::npos ? first : device.find('#', first + 1);
    if (second == std::string::npos) return BlurQuality::Low;

    // "4#1.5#2" is split into 4, 1.5 and 2.
    const auto type = static_cast<BlurQuality>(AndroidDeviceTableManager::Get()->getAndroidCfgType(
        StringConverter::parseUnsignedInt(device.substr(0, first)),
        StringConverter::parseReal(device.substr(first + 1, second - first - 1)),
        StringConverter::parseReal(device.substr(second + 1))));
    // The cast accepts numbers that have no enumerator, so a 7 from the table ends as Low here.
    return type == BlurQuality::Middle || type == BlurQuality::High ? type : BlurQuality::Low;
}
