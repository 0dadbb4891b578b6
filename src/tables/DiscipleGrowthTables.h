/*
 * Reads the tables of a disciple's growth and finds their rows by key or by other columns. Each
 * operator>> takes the cells in file order, and cells that hold several numbers are also split
 * into lists or pairs. No manager here loads a file in a constructor, so the lookups have only the
 * rows that something else has loaded.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tables/Columns.h"
#include "tables/Table.h"

// The ways a disciple grows: evolution, destiny and stars. The game ships no file for any of them.

struct DiscipleEvolutionItem : engine::Trackable {
    unsigned itemID = 0;
    unsigned stage = 0;
    unsigned potential = 0;
    // Keeps the place of the fourth cell, so that openTalent is read from the fifth.
    unsigned spare = 0;
    unsigned openTalent = 0;
    std::string consumeItemStr;
    std::vector<unsigned> consumeItems;
    unsigned consumeSilver = 0;
    unsigned consumeCardCount = 0;
    std::string consumeTreasureStr;
    std::vector<unsigned> consumeTreasures;
    unsigned addHP = 0;
    unsigned addAttack = 0;
    unsigned addPhysicsDefence = 0;
    unsigned addMagicDefence = 0;
};

inline Cells& operator>>(Cells& cells, DiscipleEvolutionItem& row) {
    cells >> row.itemID >> row.stage >> row.potential >> row.spare >> row.openTalent >> row.consumeItemStr >>
        row.consumeSilver >> row.consumeCardCount >> row.consumeTreasureStr >> row.addHP >> row.addAttack >>
        row.addPhysicsDefence >> row.addMagicDefence;
    // The lists are derived from the texts after the whole line is read, and the text is kept
    // beside each: "101,5" gives 101 and 5. This also runs when the line ended early; in a fresh
    // row a missing text is empty, and so is its list.
    row.consumeItems = toNumbers(row.consumeItemStr);
    row.consumeTreasures = toNumbers(row.consumeTreasureStr);
    return cells;
}

class DiscipleEvolutionTableManager : public KeyedTable<DiscipleEvolutionTableManager, &DiscipleEvolutionItem::itemID> {
public:
    // The key is itemID, so a pair of stage and potential has to be searched for; both must match.
    DiscipleEvolutionItem* getByStageAndPotential(unsigned stage, unsigned potential) {
        return findIf([&](const auto& row) { return row.stage == stage && row.potential == potential; });
    }
};

struct DestinyItem {
    unsigned id = 0;
    std::string name;
    std::array<unsigned, 2> values{};
    Attributes attributes;
    std::string text;
};

// The fifth cell holds the attributes as pairs in one text: "1_100_2_50" becomes 1 → 100 and 2 →
// 50. It must contain no blank, or the rest would be read as the text that follows.
inline Cells& operator>>(Cells& cells, DestinyItem& row) {
    return cells >> row.id >> row.name >> row.values >> converted(row.attributes, toAttributes) >> row.text;
}

class DestinyTableManager : public KeyedTable<DestinyTableManager, &DestinyItem::id> {
public:
    DestinyItem* getDestinyItemByID(unsigned id) { return find(id); }
};

struct StarAttrItem {
    unsigned id = 0;
    std::string name;
    std::string text;
};

inline Cells& operator>>(Cells& cells, StarAttrItem& row) { return cells >> row.id >> row.name >> row.text; }

class StarAttrTableManager : public KeyedTable<StarAttrTableManager, &StarAttrItem::id> {
public:
    StarAttrItem* getStarAttrItemByID(unsigned id) { return find(id); }
    StarAttrItem* getStarAttrItemByName(const std::string& name) { return findBy(&StarAttrItem::name, name); }
    // Gives an id and not a row, so the caller passes it on to getStarAttrItemByID.
    unsigned getRandomStarAttrId() const { return randomId(); }
};

struct StarLevelItem {
    unsigned level = 0;
    std::array<unsigned, 4> values{};
    std::array<std::string, 3> texts;
};

// Eight cells: the level, four numbers and three texts.
inline Cells& operator>>(Cells& cells, StarLevelItem& row) { return cells >> row.level >> row.values >> row.texts; }

// The level itself is the key, so the random id is a level that getStarLevelItemByLevel takes.
class StarLevelTableManager : public KeyedTable<StarLevelTableManager, &StarLevelItem::level> {
public:
    StarLevelItem* getStarLevelItemByLevel(unsigned level) { return find(level); }
    unsigned getRandomStarLevelId() const { return randomId(); }
};
