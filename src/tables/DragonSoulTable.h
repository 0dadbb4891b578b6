#pragma once

#include <map>
#include <string>

#include "tables/Table.h"

struct DragonSoulItem : engine::Trackable {
    int itemID = 0;
    std::string name;
    int quality = 0;
    int qualityLevel = 0;
    /// Values by attribute type, and how much each grows with a level. Empty when the cell's numbers don't pair up.
    std::map<int, int> initAttr;
    std::map<int, int> attrGrouth;
    std::string dynamicPic;
    std::string staticPic;
    int exp = 0;
    int expFactor = 0;
    /// Positive when the soul can be had in exchange.
    int exchagePrice = 0;
    int order = 0;
};

Cells& operator>>(Cells& cells, DragonSoulItem& row);

/// Besides the shared instance, scripts may make copies of their own.
class DragonSoulTableManager : public KeyedTable<DragonSoulTableManager, &DragonSoulItem::itemID> {
public:
    DragonSoulTableManager() { init("dragonsoul.txt"); }

    DragonSoulItem* getDragonSoulItemById(int id) { return find(id); }

    /// The ids of the souls that can be had in exchange, ascending and joined by "_".
    std::string getCanExchageItemIds() const;
};
