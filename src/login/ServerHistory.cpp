/*
 * Keeps the default server and the list of recent ones in `UserSettings`, under two keys that
 * belong to the account. A login rewrites both entries, and each query reads them again, so the
 * object holds nothing but the keys.
 */
#include "login/ServerHistory.h"

#include "core/text/GameMaths.h"
#include "core/text/StringConverter.h"
#include "engine/files/UserSettings.h"

using engine::UserSettings;

int ServerHistory::getDefault(int fallback) const {
    return UserSettings::instance().getIntegerForKey(mDefaultKey, fallback);
}

int ServerHistory::getSereveIdByIdx(int index) const {
    const bool hasList = !UserSettings::instance().getStringForKey(mRecentKey).empty();
    // Until a list is stored, the default server stands in as its only entry.
    const std::vector<int> ids = hasList ? storedRecentIds() : std::vector{getDefault(0)};
    return index >= 0 && index < static_cast<int>(ids.size()) ? ids[index] : 0;
}

void ServerHistory::recordLogin(int serverId) {
    _updateLocalSeverId(serverId);
    _saveRecentlySeverId(serverId);
}

void ServerHistory::_updateLocalSeverId(int serverId) {
    UserSettings::instance().setIntegerForKey(mDefaultKey, serverId);
}

void ServerHistory::_saveRecentlySeverId(int serverId) {
    std::vector<int> earlier = storedRecentIds();
    // Cuts the list to four or fills it up with zeros, which the test for `id > 0` passes over.
    earlier.resize(kRecentSeverMax);
    std::string list = std::to_string(serverId) + ',';
    int count = 1;
    for (const int id : earlier) {
        // The count comes last in the condition, so a skipped id uses up no place. Logging in to 7
        // turns "12,7,3," into "7,12,3,", and logging in to 5 turns "1,2,3,4," into "5,1,2,3,".
        if (id > 0 && id != serverId && count++ < kRecentSeverMax) list += std::to_string(id) + ',';
    }
    UserSettings::instance().setStringForKey(mRecentKey, list);
}

std::vector<int> ServerHistory::storedRecentIds() const {
    std::vector<int> ids;
    for (const std::string& entry : GameMaths::split(UserSettings::instance().getStringForKey(mRecentKey), ",")) {
        ids.push_back(StringConverter::parseInt(entry));
    }
    ids.pop_back();  // what follows the last comma is no entry
    return ids;
}
