/*
 * Turns JSON objects into announcement rows and keeps them by id. Each object is first copied into
 * a complete row, with its times brought into the range of an int, and only then offered to the
 * map.
 */
#include "tables/AnnouncementTable.h"

#include <algorithm>
#include <climits>

#include "core/JsonReading.h"

namespace {

/// A time beyond what the server's clock can reach stands for "never".
int timeOf(const Json::Value& object, const char* key) {
    // The limits are applied while the number is still a double, because casting one that does not
    // fit an int is undefined. So 4102444800 becomes 2147483647, and -5 or a missing time becomes
    // 0.
    return static_cast<int>(std::clamp<double>(json::get<double>(object, key).value_or(0), 0, INT_MAX));
}

AnnouncementItem toAnnouncement(const Json::Value& object) {
    AnnouncementItem row;
    json::read(object, "AnnouncementId", row.itemId);
    json::read(object, "idName", row.idName);
    json::read(object, "Title", row.title);
    json::read(object, "timeMsg", row.timeMsg);
    json::read(object, "Msg", row.msg);
    json::read(object, "IsHaveButton", row.isHaveButton);
    json::read(object, "ButtonText", row.buttonText);
    json::read(object, "ButtonGoPage", row.buttonGoPage);
    json::read(object, "ButtonType", row.btnType);
    json::read(object, "AdventureId", row.adventureId);
    json::read(object, "changeOrPush", row.changeOrPush);
    json::read(object, "picPath", row.picPath);
    json::read(object, "severDelayTime", row.severDelayTime);
    json::read(object, "orderNo", row.orderNo);
    row.startTime = timeOf(object, "StartTime");
    row.endTime = timeOf(object, "EndTime");
    return row;
}

}  // namespace

void AnnouncementTableManager::readline(const Json::Value& object) {
    const AnnouncementItem row = toAnnouncement(object);
    // Objects without an id all count as id 0, so only the first of them is kept.
    mRows.try_emplace(row.itemId, row);
}

AnnouncementItem* AnnouncementTableManager::getAnnouncementItemById(unsigned id) {
    const auto found = mRows.find(id);
    // The pointer leads into the map and stays good while further rows are added.
    return found == mRows.end() ? nullptr : &found->second;
}
