/*
 * Describes the tables for alliance levels, worship levels, cabins and cabin seats. The first two
 * load their files on construction, while the cabin managers start without rows. Lookups go by a
 * single key where one identifies the row, and otherwise by a pair of fields checked row by row.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tables/Table.h"

/// What one kind of an alliance's levels takes and gives.
struct LeagueLevelParam : engine::Trackable {
    unsigned level = 0;
    unsigned type = 0;
    int upgradeNeed = 0;
    unsigned memberCount = 0;
};

inline Cells& operator>>(Cells& cells, LeagueLevelParam& row) {
    return cells >> row.level >> row.type >> row.upgradeNeed >> row.memberCount;
}

// A list and not a keyed table, because the same level may occur once for each type and neither
// field identifies a row alone.
class LeagueLevelParamManager : public ListTable<LeagueLevelParamManager, LeagueLevelParam> {
public:
    LeagueLevelParamManager() { init("LeagueLevelParam.txt"); }

    // Both fields must match exactly; there is no falling back to a lower level.
    LeagueLevelParam* getParamByLevelAndType(unsigned level, unsigned type) {
        return findIf([&](const auto& row) { return row.level == level && row.type == type; });
    }
};

struct WorshipLevelParam : engine::Trackable {
    unsigned level = 0;
    unsigned power = 0;
    unsigned reputation = 0;
    unsigned silver = 0;
};

inline Cells& operator>>(Cells& cells, WorshipLevelParam& row) {
    return cells >> row.level >> row.power >> row.reputation >> row.silver;
}

class WorshipLevelParamManager : public KeyedTable<WorshipLevelParamManager, &WorshipLevelParam::level> {
public:
    WorshipLevelParamManager() { init("LeagueWorshipLevel.txt"); }

    WorshipLevelParam* getParamByLevel(unsigned level) { return find(level); }
};

// The game ships no file for the cabin tables.

struct CabinItem {
    unsigned id = 0;
    std::string name;
    unsigned value = 0;
    // The first text reads "none" until a cell is read into it.
    std::array<std::string, 2> texts{"none", ""};
    std::array<unsigned, 2> values{};
};

inline Cells& operator>>(Cells& cells, CabinItem& row) {
    return cells >> row.id >> row.name >> row.value >> row.texts >> row.values;
}

class CabinTableManager : public KeyedTable<CabinTableManager, &CabinItem::id> {
public:
    // Gives null for every id as long as no rows have been loaded, so callers must check.
    CabinItem* getCabinById(unsigned id) { return find(id); }
};

struct CabinSeatItem {
    unsigned id = 0;
    unsigned cabinId = 0;
    unsigned position = 0;
    std::array<std::string, 2> texts{"none", ""};
    std::array<unsigned, 2> values{};
    /// Written with "," between the numbers and ";" between the texts.
    std::vector<unsigned> numberList;
    std::vector<std::string> textList;
};

Cells& operator>>(Cells& cells, CabinSeatItem& row);

// Keyed by the seat's own id, although the lookup below goes by cabin and position.
class CabinSeatTableManager : public KeyedTable<CabinSeatTableManager, &CabinSeatItem::id> {
public:
    CabinSeatItem* getCabinSeatByCabinIdAndPosition(unsigned cabinId, unsigned position) {
        // Position alone would not do, since seats of different cabins may share it.
        return findIf([&](const auto& row) { return row.cabinId == cabinId && row.position == position; });
    }
};
