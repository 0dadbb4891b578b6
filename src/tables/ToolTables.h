#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tables/ResInfo.h"
#include "tables/Table.h"

// Tools and what is done with them. The game ships no file for any of these tables, so they start empty.

struct ToolItem : engine::Trackable {
    unsigned itemID = 0;
    std::string name;
    std::string describe;
    unsigned price = 0;
    unsigned priceType = 0;
    unsigned operationType = 0;
    std::string jumpPage;
    std::string buttonString;
    std::string iconPic;
    std::string bodyPic;
    unsigned originPrice = 0;
    int pageID = 0;
    int buyCountLimit = 0;
    /// What the tool contains: a goods text, "none" or "0".
    std::string includeStr;
    unsigned showInBag = 0;
    int quality = 0;
    int priceAddFactor = 0;
    unsigned maxPrice = 0;
    /// How often a day it may be bought at each VIP level, as written and as numbers.
    std::string buyLimitTimePerDay;
    std::vector<unsigned> dailyLimits;
    std::array<unsigned, 3> spareUnsigned{};
    std::array<int, 3> spareSigned{};

    // These have no column.
    std::string namePic;
    unsigned isStone = 0;
    /// The goods of `includeStr`, once ToolTableManager::initIncludeOther() has run.
    ResInfoMap includeOther;

    /// -1 for a level outside 0 to 13, and, with a toast, when the row has no sound limit for it.
    int getLimitPerDayByVipLevel(int vipLevel) const;

    bool isNotBuyLimit() const { return buyLimitTimePerDay == "-1" || buyLimitTimePerDay == "0"; }
};

Cells& operator>>(Cells& cells, ToolItem& row);

class ToolTableManager : public KeyedTable<ToolTableManager, &ToolItem::itemID> {
public:
    ToolItem* getToolItemByID(unsigned id) { return find(id); }
    ToolItem* getToolItemByName(const std::string& name) { return findBy(&ToolItem::name, name); }
    unsigned getRandomToolId() const { return randomId(); }

    /// Adds the tool. Of one that the table has already, only the name and the description change.
    void updateToolItemInfo(std::unique_ptr<ToolItem> tool);

    void removeToolItemInfoById(unsigned id) { erase(id); }

    /// Resolves what every tool contains. A goods text with an empty piece is reported in a box and skipped.
    void initIncludeOther();
};

class ToolsExtendTableManager : public KeyedTable<ToolsExtendTableManager, &ToolItem::itemID> {
public:
    void clearList() { clear(); }
};

/// Three switches, looked up by the pair `first` and `second`.
struct ItemOperation {
    unsigned first = 0;
    unsigned second = 0;
    std::array<bool, 3> switches{};
};

inline Cells& operator>>(Cells& cells, ItemOperation& row) { return cells >> row.first >> row.second >> row.switches; }

class ItemOperationTableManager : public ListTable<ItemOperationTableManager, ItemOperation> {
public:
    ItemOperation* getItemOperation(unsigned first, unsigned second) {
        return findIf([&](const auto& row) { return row.first == first && row.second == second; });
    }
};

struct RandomRewardItem {
    unsigned id = 0;
    std::array<unsigned, 4> values{};
};

inline Cells& operator>>(Cells& cells, RandomRewardItem& row) { return cells >> row.id >> row.values; }

class RandomRewardTableManager : public KeyedTable<RandomRewardTableManager, &RandomRewardItem::id> {
public:
    RandomRewardItem* getRandomRewardItemByID(unsigned id) { return find(id); }
    RandomRewardItem* randomReward() { return find(randomId()); }
};
