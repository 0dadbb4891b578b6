/*
 * Reads three reward tables, each loaded by its manager's constructor on first use and then
 * searched by itemID. The operators read columns strictly in order, so a field added or moved
 * there must match the file. When an id is repeated, the first row wins. Reward descriptions stay
 * as raw text here; whoever uses them has to take them apart.
 */
#pragma once

#include <string>

#include "tables/Table.h"

struct ArenaRewardItem : engine::Trackable {
    unsigned itemID = 0;
    std::string name;
    /// Numbers separated by "_".
    std::string rewardItem;
    unsigned needScore = 0;
    unsigned type = 0;
    unsigned rankLimit = 0;
    unsigned dayLimitTimes = 0;
    unsigned careerLimitTimes = 0;
    /// Has no column; scripts may set it.
    std::string title;
};

inline Cells& operator>>(Cells& cells, ArenaRewardItem& row) {
    // The title is left out on purpose and stays empty after loading; reading it here would ask
    // for a ninth column.
    return cells >> row.itemID >> row.name >> row.rewardItem >> row.needScore >> row.type >> row.rankLimit >>
           row.dayLimitTimes >> row.careerLimitTimes;
}

class ArenaRewardTableManager : public KeyedTable<ArenaRewardTableManager, &ArenaRewardItem::itemID> {
public:
    ArenaRewardTableManager() { init("ArenaReward.txt"); }

    ArenaRewardItem* getArenaRewardItemByID(unsigned id) { return find(id); }
};

struct FightEndRewardItem : engine::Trackable {
    unsigned itemID = 0;
    unsigned rewardCount = 0;
    // Kept as written in the file; its relation to rewardCount is not checked on loading.
    std::string rewardInfo;
};

inline Cells& operator>>(Cells& cells, FightEndRewardItem& row) {
    return cells >> row.itemID >> row.rewardCount >> row.rewardInfo;
}

class FightEndRewardTableManager : public KeyedTable<FightEndRewardTableManager, &FightEndRewardItem::itemID> {
public:
    FightEndRewardTableManager() { init("FightEndRewardConfig.txt"); }

    FightEndRewardItem* getFightEndRewardItemByID(unsigned id) { return find(id); }
};

struct FortuneComeRewardItem : engine::Trackable {
    unsigned itemID = 0;
    std::string name;
    // Text, unlike the numeric fields of the other rewards, so it must be converted before any
    // arithmetic.
    std::string rewardGold;
};

inline Cells& operator>>(Cells& cells, FortuneComeRewardItem& row) {
    return cells >> row.itemID >> row.name >> row.rewardGold;
}

class FortuneComeRewardTableManager : public KeyedTable<FortuneComeRewardTableManager, &FortuneComeRewardItem::itemID> {
public:
    FortuneComeRewardTableManager() { init("FortuneComeReward.txt"); }

    FortuneComeRewardItem* getFortuneComeRewardItemByID(unsigned id) { return find(id); }
};
