/*
 * Defines the rows and managers of three treasure tables: the treasures, their refining steps and
 * a parameter for each level. The first two managers load their file on construction, so lookups
 * need no loading call of their own. Each row's operator>> fixes the order in which its cells are
 * consumed.
 */
#pragma once

#include <array>
#include <string>

#include "tables/Columns.h"
#include "tables/LevelParamTable.h"
#include "tables/Table.h"

/// A treasure. Its `...Str` fields hold numbers separated by "_", left to their readers to split.
struct TreasureItem : engine::Trackable {
    unsigned itemID = 0;
    std::string name;
    std::string describe;
    unsigned quality = 0;
    unsigned qualityLevel = 0;
    unsigned type = 0;
    // Holds the result of toRate, not the cell as it is written in the file.
    double rateValue = 0;
    unsigned baseEatExp = 0;
    std::string baseAttrStr;
    std::array<std::string, 2> spareAttrStrs;
    std::string attrFor20Str;
    std::string attrFor40Str;
    std::string fragmentsStr;
    std::string iconPic;
    std::string bodyPic;
    std::string namePic;
    std::array<unsigned, 7> spareNumbers{};
    std::string spareText;
    unsigned spareNumber = 0;
};

inline Cells& operator>>(Cells& cells, TreasureItem& row) {
    // The order here has to match the columns of the file. The spare fields take up their cells so
    // that the ones after them line up: without spareAttrStrs, attrFor20Str would receive a cell
    // meant for a spare.
    return cells >> row.itemID >> row.name >> row.describe >> row.quality >> row.qualityLevel >> row.type >>
           converted(row.rateValue, toRate) >> row.baseEatExp >> row.baseAttrStr >> row.spareAttrStrs >>
           row.attrFor20Str >> row.attrFor40Str >> row.fragmentsStr >> row.iconPic >> row.bodyPic >> row.namePic >>
           row.spareNumbers >> row.spareText >> row.spareNumber;
}

class TreasureTableManager : public KeyedTable<TreasureTableManager, &TreasureItem::itemID> {
public:
    TreasureTableManager() { init("Treasures.txt"); }

    TreasureItem* getTreasureItemByID(unsigned id) { return find(id); }
    // Gives an id rather than a row; pass it to getTreasureItemByID() for the treasure.
    unsigned getRandomTreasureId() const { return randomId(); }
};

/// A step of refining a treasure, looked up by the pair `first` and `second`.
struct TreasurePurify {
    unsigned id = 0;
    unsigned first = 0;
    unsigned second = 0;
    std::array<unsigned, 3> values{};
};

inline Cells& operator>>(Cells& cells, TreasurePurify& row) {
    return cells >> row.id >> row.first >> row.second >> row.values;
}

// Rows are stored under `id`, so two rows with the same pair but different ids can both be
// present.
class TreasurePurifyManager : public KeyedTable<TreasurePurifyManager, &TreasurePurify::id> {
public:
    TreasurePurifyManager() { init("TreasurePurify.txt"); }

    // Searches by the pair, not by the key `id`. With rows of id 1 for the pair 5, 0 and id 2 for
    // the pair 5, 1, asking for 5 and 1 gives the row with id 2.
    TreasurePurify* getTreasurePurifyByID(unsigned first, unsigned second) {
        return findIf([&](const auto& row) { return row.first == first && row.second == second; });
    }
};

struct TreasureLevelParam {
    unsigned level = 0;
    unsigned param = 0;
};

inline Cells& operator>>(Cells& cells, TreasureLevelParam& row) { return cells >> row.level >> row.param; }

/// The game ships no file for this table.
class TreasureLevelParamManager : public LevelParamTable<TreasureLevelParamManager, &TreasureLevelParam::level> {
public:
    // Takes the level, the table's key, and not a row index.
    unsigned getParamByLevel(unsigned level) { return fieldOf(level, &TreasureLevelParam::param); }
};
