#pragma once

#include <array>
#include <string>

#include "tables/Table.h"

/// What a player of one grade may have, and gets on reaching it.
struct PlayerGradeItem : engine::Trackable {
    unsigned ID = 0;
    unsigned canDiscipleNum = 0;
    unsigned maxPower = 0;
    unsigned maxVitality = 0;
    unsigned goldReward = 0;
    unsigned silverReward = 0;
    unsigned exp = 0;
    unsigned levelSilverCoins = 0;
};

inline Cells& operator>>(Cells& cells, PlayerGradeItem& row) {
    return cells >> row.ID >> row.canDiscipleNum >> row.maxPower >> row.maxVitality >> row.goldReward >>
           row.silverReward >> row.exp >> row.levelSilverCoins;
}

class PlayerGradeTableManager : public KeyedTable<PlayerGradeTableManager, &PlayerGradeItem::ID> {
public:
    PlayerGradeTableManager() { init("PlayerGradeConfig.txt"); }

    PlayerGradeItem* getGradeItemByID(unsigned grade) { return find(grade); }
};

/// A VIP rank and its privileges in words.
struct VIPPrivilegeItem : engine::Trackable {
    unsigned itemID = 0;
    std::string name;
    std::string iconPic;
    unsigned rechangeNum = 0;
    unsigned describeNum = 0;
    std::array<std::string, 9> describe;
    std::string spare;
};

inline Cells& operator>>(Cells& cells, VIPPrivilegeItem& row) {
    return cells >> row.itemID >> row.name >> row.iconPic >> row.rechangeNum >> row.describeNum >> row.describe >>
           row.spare;
}

class VIPPrivilegeTableManager : public KeyedTable<VIPPrivilegeTableManager, &VIPPrivilegeItem::itemID> {
public:
    VIPPrivilegeTableManager() { init("vipPrivilege.txt"); }

    VIPPrivilegeItem* getVIPPrivilegeItemByID(unsigned id) { return find(id); }
    VIPPrivilegeItem* getVIPPrivilegeDescribeItemByID(unsigned id, int /*index*/) { return find(id); }
};

struct VipDataItem {
    unsigned id = 0;
    std::string name;
    std::array<unsigned, 2> values{};
};

inline Cells& operator>>(Cells& cells, VipDataItem& row) { return cells >> row.id >> row.name >> row.values; }

class VipDataTableManager : public KeyedTable<VipDataTableManager, &VipDataItem::id> {
public:
    VipDataTableManager() { init("VIPData.txt"); }

    VipDataItem* getVipDataByID(unsigned id) { return find(id); }
};

struct PlayerLevelParamItem {
    unsigned level = 0;
    /// The experience it takes to get through this level.
    unsigned exp = 0;
    /// The battle places open at this level.
    unsigned battleSize = 0;
};

inline Cells& operator>>(Cells& cells, PlayerLevelParamItem& row) {
    return cells >> row.level >> row.exp >> row.battleSize;
}

/// The game ships no file for this table.
class PlayerLevelParamTableManager : public KeyedTable<PlayerLevelParamTableManager, &PlayerLevelParamItem::level> {
public:
    static constexpr unsigned kUnreachableLevel = 999999;

    PlayerLevelParamItem* getPlayerLevelParamByLevel(unsigned level) { return find(level); }

    /// How much of `totalExp` was gained inside the level it leads to.
    unsigned getCurExp(unsigned /*level*/, unsigned totalExp) const {
        for (const auto& [level, row] : mRows) {
            if (totalExp < row.exp) break;
            totalExp -= row.exp;
        }
        return totalExp;
    }

    /// The lowest level with `size` battle places.
    unsigned getNeedPlayerLevelForBattleEnableSize(unsigned size) {
        const auto* row = findIf([&](const auto& item) { return item.battleSize >= size; });
        return row ? row->level : kUnreachableLevel;
    }
};
