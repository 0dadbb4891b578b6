/*
 * Turns the text of an announcement file into rows of the announcement store. The text is parsed
 * and its list checked before the store is touched; after that each entry is tested by isWhole and
 * handed over or skipped.
 */
#include "pages/announcements/AnnouncementFile.h"

#include <algorithm>

#include "core/JsonReading.h"
#include "tables/AnnouncementTable.h"

namespace {

template <class Type>
bool hasAll(const Json::Value& object, std::initializer_list<const char*> keys) {
    // What counts is that the value can be read, not what it is: 0 and "" pass.
    return std::all_of(keys.begin(), keys.end(), [&](const char* key) { return json::get<Type>(object, key); });
}

bool isWhole(const Json::Value& announcement) {
    return hasAll<std::string>(announcement,
                               {"idName", "Title", "timeMsg", "Msg", "ButtonText", "ButtonGoPage", "picPath"}) &&
           hasAll<double>(announcement, {"AnnouncementId", "StartTime", "EndTime", "IsHaveButton", "ButtonType",
                                         "AdventureId", "changeOrPush", "severDelayTime", "orderNo"});
}

}  // namespace

bool storeAnnouncements(std::string_view text) {
    const Json::Value file = json::parse(text).value_or(Json::Value());
    const Json::Value& announcements = json::array(file, "announcementConfig");
    if (announcements.empty()) return false;

    AnnouncementTableManager& store = *AnnouncementTableManager::Get();
    // Clearing waits until the list is known to have entries. If all of them are then skipped, the
    // store ends up empty and the result is still true.
    store.clearAnnouncementItem();
    for (const Json::Value& announcement : announcements) {
        if (isWhole(announcement)) store.readline(announcement);
    }
    return true;
}
