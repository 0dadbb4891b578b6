#pragma once

#include <array>
#include <string>
#include <vector>

#include "tables/Columns.h"
#include "tables/Table.h"

/// A piece of equipment.
struct EquipItem : engine::Trackable {
    unsigned itemID = 0;
    std::string name;
    unsigned type = 0;
    unsigned quality = 0;
    unsigned qualityLevel = 0;
    double strengthConsumeRate = 0;
    unsigned suitId = 0;
    unsigned sellPrice = 0;
    /// Pairs of attribute type and value, left to its readers to split.
    std::string attrStr;
    std::array<std::string, 5> spareTexts;
    std::string describe;
    std::string iconPic;
    std::string bodyPic;
    std::string namePic;
    int orderId = 0;
    std::vector<unsigned> spareNumbers;
};

inline Cells& operator>>(Cells& cells, EquipItem& row) {
    return cells >> row.itemID >> row.name >> row.type >> row.quality >> row.qualityLevel >>
           converted(row.strengthConsumeRate, toRate) >> row.suitId >> row.sellPrice >> row.attrStr >> row.spareTexts >>
           row.describe >> row.iconPic >> row.bodyPic >> row.namePic >> row.orderId >>
           converted(row.spareNumbers, toNumbers);
}

class EquipTableManager : public KeyedTable<EquipTableManager, &EquipItem::itemID> {
public:
    EquipTableManager() { init("Equips.txt"); }

    EquipItem* getEquipItemByID(unsigned id) { return find(id); }
    EquipItem* getEquipItemByName(const std::string& name) { return findBy(&EquipItem::name, name); }
    unsigned getRandomEquipId() const { return randomId(); }
};

/// The parameter of three equipment levels: index 1 serves levels 1 to 3, index 2 levels 4 to 6.
struct EquipLevelParam : engine::Trackable {
    unsigned index = 0;
    float param = 0;
};

inline Cells& operator>>(Cells& cells, EquipLevelParam& row) { return cells >> row.index >> row.param; }

class EquipLevelParamManager : public KeyedTable<EquipLevelParamManager, &EquipLevelParam::index> {
public:
    EquipLevelParamManager() { init("EquipLevelParam.txt"); }

    /// 0 for a level without a row.
    float getParamByLevel(unsigned level);
};

/// A forging map: the goods it consumes and what it makes.
struct EquipFragmentItem : engine::Trackable {
    unsigned itemID = 0;
    std::string pieceTarget;
    /// A goods text, as ResManager reads it.
    std::string pieceConsume;
    unsigned pieceRate = 0;
};

inline Cells& operator>>(Cells& cells, EquipFragmentItem& row) {
    return cells >> row.itemID >> row.pieceTarget >> row.pieceConsume >> row.pieceRate;
}

class EquipFragmentManager : public KeyedTable<EquipFragmentManager, &EquipFragmentItem::itemID> {
public:
    EquipFragmentManager() { init("equipmentFragment.txt"); }

    bool isForgingMap(unsigned id) const { return id / 1000 >= 5004 && id / 1000 <= 5006; }

    EquipFragmentItem* getItemByID(unsigned id) { return isForgingMap(id) ? find(id) : nullptr; }

    /// What forging the map needs besides the map itself, as "Iron*3,Jade*12".
    /// With `lineBreaks`, every name and every count starts a line.
    std::string getRequirementByItemID(unsigned id, bool lineBreaks = false);
};

/// The size of one type of bag and the price of making it larger.
struct ExtEquipBagInfo : engine::Trackable {
    unsigned type = 0;
    unsigned bagLimit = 0;
    unsigned initCount = 0;
    unsigned extStep = 0;
    unsigned costInit = 0;
    unsigned costStep = 0;
    unsigned costLimit = 0;
};

inline Cells& operator>>(Cells& cells, ExtEquipBagInfo& row) {
    return cells >> row.type >> row.bagLimit >> row.initCount >> row.extStep >> row.costInit >> row.costStep >>
           row.costLimit;
}

class ExtEquipBagManager : public KeyedTable<ExtEquipBagManager, &ExtEquipBagInfo::type> {
public:
    ExtEquipBagManager() { init("extEquipBag.txt"); }

    ExtEquipBagInfo* getItemByID(unsigned bagType) { return find(bagType); }
};

// The game ships no file for the tables below.

/// A set of equipment, and what wearing two, three or four of its pieces adds.
struct SuitItem : engine::Trackable {
    unsigned itemID = 0;
    std::string name;
    /// The ids of the pieces; the first 0 ends them.
    std::array<unsigned, 4> suit{};
    std::string addAttrStrFor2;
    std::string addAttrStrFor3;
    std::string addAttrStrFor4;
    Attributes addAttrFor2;
    Attributes addAttrFor3;
    Attributes addAttrFor4;
};

inline Cells& operator>>(Cells& cells, SuitItem& row) {
    cells >> row.itemID >> row.name >> row.suit >> row.addAttrStrFor2 >> row.addAttrStrFor3 >> row.addAttrStrFor4;
    row.addAttrFor2 = toAttributes(row.addAttrStrFor2);
    row.addAttrFor3 = toAttributes(row.addAttrStrFor3);
    row.addAttrFor4 = toAttributes(row.addAttrStrFor4);
    return cells;
}

class SuitTableManager : public KeyedTable<SuitTableManager, &SuitItem::itemID> {
public:
    SuitItem* getSuitItemByID(unsigned id) { return find(id); }

    /// How many pieces the suit has; 0 without a row.
    unsigned getSuitNumByID(unsigned id);
};

struct EquipEnhanceSilver {
    unsigned level = 0;
    unsigned value = 0;
};

inline Cells& operator>>(Cells& cells, EquipEnhanceSilver& row) { return cells >> row.level >> row.value; }

class EquipEnhanceSilverTableManager : public KeyedTable<EquipEnhanceSilverTableManager, &EquipEnhanceSilver::level> {
public:
    /// 0 for a level without a row.
    float getParamByLevel(unsigned level) { return static_cast<float>(fieldOf(level, &EquipEnhanceSilver::value)); }
};

struct RefineDescItem {
    unsigned id = 0;
    unsigned value = 0;
    std::string text;
};

inline Cells& operator>>(Cells& cells, RefineDescItem& row) { return cells >> row.id >> row.value >> row.text; }

class RefineDescTableManager : public KeyedTable<RefineDescTableManager, &RefineDescItem::id> {
public:
    RefineDescItem* getRefineDescItemByID(unsigned id) { return find(id); }
};
