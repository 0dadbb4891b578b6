/*
 * Sets the names in every case, and on request registers a libQuorin before selecting it by that
 * same name.
 */
#include "platform/GamePlatformInfo.h"

#include "platform/libPlatformManager.h"
#include "platform/libQuorin.h"

void GamePlatformInfo::init(bool createPlatform) {
    mConfigFileName = "game.cfg";
    mPlatformName = "libQuorin";
    if (!createPlatform) return;
    libPlatformManager::Get()->registerPlatform(mPlatformName, std::make_unique<libQuorin>());
    libPlatformManager::Get()->setPlatform(mPlatformName);
}
