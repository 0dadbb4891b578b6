/*
 * Owns the registered platforms; `mCurrent` is a plain pointer into the map, valid because entries
 * are never erased or replaced.
 */
#include "platform/libPlatformManager.h"

#include <utility>

bool libPlatformManager::registerPlatform(const std::string& name, std::unique_ptr<libPlatform> platform) {
    mPlatforms.try_emplace(name, std::move(platform));
    return true;
}

void libPlatformManager::setPlatform(const std::string& name) {
    if (const auto found = mPlatforms.find(name); found != mPlatforms.end()) mCurrent = found->second.get();
}
