#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/base/Weak.h"

namespace Json {
class Value;
}

struct AnnouncementItem : engine::Trackable {
    unsigned itemId = 0;
    std::string idName;
    std::string title;
    /// When it is shown, in server time, unless `severDelayTime` is set: then it is shown until that time.
    int startTime = 0;
    int endTime = 0;
    int severDelayTime = 0;
    std::string timeMsg;
    std::string msg;
    unsigned isHaveButton = 0;
    std::string buttonText;
    std::string buttonGoPage;
    int btnType = 0;
    unsigned adventureId = 0;
    unsigned changeOrPush = 0;
    std::string picPath;
    int orderNo = 0;
};

/// The announcements. Unlike the other tables it has no file: the announcement page fills it from JSON.
class AnnouncementTableManager : public Singleton<AnnouncementTableManager>, public engine::Trackable {
public:
    static AnnouncementTableManager* getInstance() { return Get(); }

    /// Adds the announcement, unless its id is taken. A member that is missing or of the wrong type stays 0 or empty.
    void readline(const Json::Value& object);

    AnnouncementItem* getAnnouncementItemById(unsigned id);

    unsigned getTotalNum() const { return static_cast<unsigned>(mRows.size()); }

    const std::map<unsigned, AnnouncementItem>& rows() const { return mRows; }

    /// Both empty the table, which ends every row handed out.
    void clearAnnouncementItem() { mRows.clear(); }
    void init() { clearAnnouncementItem(); }

private:
    std::map<unsigned, AnnouncementItem> mRows;
};
