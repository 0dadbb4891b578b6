#pragma once

#include <string>

#include "tables/Table.h"

/// What a goods type is called, and the main type it belongs to.
struct ResPropertyItem {
    unsigned id = 0;
    std::string typeName;
    unsigned type = 0;
    std::string spare;
};

inline Cells& operator>>(Cells& cells, ResPropertyItem& row) {
    return cells >> row.id >> row.typeName >> row.type >> row.spare;
}

class ResPropertyTableManager : public KeyedTable<ResPropertyTableManager, &ResPropertyItem::id> {
public:
    ResPropertyTableManager() { init("ResPropertyConfig.txt"); }

    ResPropertyItem* getResPropertyItemByID(unsigned id) { return find(id); }
};

/// A property of the player, such as gold, seen as goods.
struct UserPropertyItem : engine::Trackable {
    unsigned itemID = 0;
    std::string name;
    unsigned quality = 0;
    std::string describe;
    std::string iconPic;
};

inline Cells& operator>>(Cells& cells, UserPropertyItem& row) {
    return cells >> row.itemID >> row.name >> row.quality >> row.describe >> row.iconPic;
}

class UserPropertyTableManager : public KeyedTable<UserPropertyTableManager, &UserPropertyItem::itemID> {
public:
    UserPropertyTableManager() { init("UserProperty.txt"); }

    UserPropertyItem* getUserPropertyItemByID(unsigned id) { return find(id); }
};
