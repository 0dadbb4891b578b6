/*
 * Reads three tables whose rows are lines of cells and hands out rows by id. For each row type an
 * operator>> takes the cells strictly in file order, so a change to a file's columns must be
 * matched there. The first two managers name their file in the constructor, while the last loads
 * nothing by itself.
 */
#pragma once

#include <array>
#include <string>

#include "tables/Table.h"

struct AdventureItem : engine::Trackable {
    unsigned itemID = 0;
    std::string name;
    unsigned adventureType = 0;
    std::string iconPic;
    /// The layout of the adventure's page.
    std::string vlay;
    // Holds the place of cells 6 and 7, so that the music file is read from cell 8.
    std::array<unsigned, 2> spareBeforeMusic{};
    std::string musicFile;
    std::array<unsigned, 2> spareAfterMusic{};
};

inline Cells& operator>>(Cells& cells, AdventureItem& row) {
    return cells >> row.itemID >> row.name >> row.adventureType >> row.iconPic >> row.vlay >> row.spareBeforeMusic >>
           row.musicFile >> row.spareAfterMusic;
}

class AdventureTableManager : public KeyedTable<AdventureTableManager, &AdventureItem::itemID> {
public:
    AdventureTableManager() { init("AdventureConfig.txt"); }

    AdventureItem* getAdventureItemByID(unsigned id) { return find(id); }
    // The type is not the key, so this compares a field of the rows instead of looking up an id.
    AdventureItem* getAdventureItemByType(unsigned type) { return findBy(&AdventureItem::adventureType, type); }
};

/// The pop-up of an activity. The client gives its cells no meaning.
struct ActivityPopItem {
    unsigned id = 0;
    std::array<std::string, 2> texts;
    std::array<unsigned, 2> values{};
};

// Texts and numbers alternate in the line, so the arrays cannot be read whole: "7 a 10 b 20" gives
// the texts a and b and the values 10 and 20.
inline Cells& operator>>(Cells& cells, ActivityPopItem& row) {
    return cells >> row.id >> row.texts[0] >> row.values[0] >> row.texts[1] >> row.values[1];
}

class ActivityPopTableManager : public KeyedTable<ActivityPopTableManager, &ActivityPopItem::id> {
public:
    ActivityPopTableManager() { init("ActivityPopConfig.txt"); }

    ActivityPopItem* getActivityPopDataByID(unsigned id) { return find(id); }
};

/// An adventure shown on the main page. The client gives its cells no meaning.
struct MainShowAdventureItem {
    unsigned id = 0;
    std::array<std::string, 2> texts;
    unsigned value = 0;
    std::string text;
    std::array<unsigned, 4> values{};
};

// Here the arrays are read whole, which makes nine cells: the id, two texts, a value, a text and
// four values.
inline Cells& operator>>(Cells& cells, MainShowAdventureItem& row) {
    return cells >> row.id >> row.texts >> row.value >> row.text >> row.values;
}

/// The game ships no file for this table.
class MainShowAdventureTableManager : public KeyedTable<MainShowAdventureTableManager, &MainShowAdventureItem::id> {
public:
    MainShowAdventureItem* getMainShowAdventureItemByID(unsigned id) { return find(id); }
};
