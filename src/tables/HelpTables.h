/*
 * Loads the entries of the About and Help pages from two text tables, each with its own manager
 * that reads its file on construction and finds entries by id.
 */
#pragma once

#include <string>

#include "tables/Table.h"

/// An entry of the About page.
struct AboutItem : engine::Trackable {
    unsigned itemID = 0;
    std::string name;
    std::string describe;
    std::string iconPic;
};

// The order of reading is the order of the columns in the file; swapping two of the texts would
// still compile but mix up the entries.
inline Cells& operator>>(Cells& cells, AboutItem& row) {
    return cells >> row.itemID >> row.name >> row.describe >> row.iconPic;
}

class AboutTableManager : public KeyedTable<AboutTableManager, &AboutItem::itemID> {
public:
    AboutTableManager() { init("About.txt"); }

    AboutItem* getAboutItemByID(unsigned id) { return find(id); }
};

/// An entry of the Help page.
struct HelpItem : engine::Trackable {
    unsigned itemID = 0;
    std::string name;
    std::string describe;
    std::string iconPic;
};

inline Cells& operator>>(Cells& cells, HelpItem& row) {
    return cells >> row.itemID >> row.name >> row.describe >> row.iconPic;
}

// A separate row type and manager from the About table's, so the same id may stand in both without
// a clash.
class HelpTableManager : public KeyedTable<HelpTableManager, &HelpItem::itemID> {
public:
    HelpTableManager() { init("Help.txt"); }

    HelpItem* getHelpItemByID(unsigned id) { return find(id); }
};
