#pragma once

#include "platform/libPlatformManager.h"
#include "tables/PlatformRoleTable.h"

/// The switches of the channel that the game runs on; null when the table has none for it.
inline const PlatformRoleItem* channelRole() {
    const std::string channel = libPlatformManager::getPlatform()->getClientChannel();
    return PlatformRoleTableManager::Get()->getPlatformRoleByName(channel);
}
