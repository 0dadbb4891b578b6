/*
 * Loads one row of settings for each distribution channel and finds it by id or by name. The table
 * only stores the values and does not interpret them.
 */
#pragma once

#include <string>

#include "tables/Table.h"

/// The switches of one distribution channel. What each means is up to the page that reads it.
struct PlatformRoleItem : engine::Trackable {
    unsigned id = 0;
    std::string name;
    unsigned attentionStatus = 0;
    std::string loadingFrameSeversConnection;
    // Kept as text despite the name, so a reader that wants a number has to convert it.
    std::string rechargeMaxLimit;
    unsigned bbsOpenStatus = 0;
    std::string showFeedBack;
    unsigned webkitOpenStatus = 0;
    std::string aboutSetting;
    /// Ids to hide, separated by commas.
    std::string excludedAboutIds;
    // A list of its own beside the one for the About entries; an id in one has no effect on the
    // other here.
    std::string excludedAnnoucementIds;
    unsigned isUsePrivateBigVersionUpdate = 0;
    unsigned isUseSDKBBS = 0;
    std::string openBBSUrl;
    std::string loadinScenceMsg;
    unsigned exit2platlogout = 0;
    unsigned shareSwitch = 0;
};

// Seventeen columns are read strictly in this order, which is also that of the fields. A column
// added in the middle of the file needs its field read at the same place, or every later value
// lands in the wrong field.
inline Cells& operator>>(Cells& cells, PlatformRoleItem& row) {
    return cells >> row.id >> row.name >> row.attentionStatus >> row.loadingFrameSeversConnection >>
           row.rechargeMaxLimit >> row.bbsOpenStatus >> row.showFeedBack >> row.webkitOpenStatus >> row.aboutSetting >>
           row.excludedAboutIds >> row.excludedAnnoucementIds >> row.isUsePrivateBigVersionUpdate >> row.isUseSDKBBS >>
           row.openBBSUrl >> row.loadinScenceMsg >> row.exit2platlogout >> row.shareSwitch;
}

class PlatformRoleTableManager : public KeyedTable<PlatformRoleTableManager, &PlatformRoleItem::id> {
public:
    PlatformRoleTableManager() { init("PlatformRoleConfig.txt"); }

    PlatformRoleItem* getPlatformRoleByID(unsigned id) { return find(id); }
    // Searches by a field that is not the key, so nothing here keeps names unique as the id is.
    PlatformRoleItem* getPlatformRoleByName(const std::string& name) { return findBy(&PlatformRoleItem::name, name); }
};
