#pragma once

#include <array>
#include <string>
#include <vector>

#include "tables/Columns.h"
#include "tables/LevelParamTable.h"
#include "tables/Table.h"

/// A disciple: one of the collectible characters.
struct DiscipleItem : engine::Trackable {
    unsigned itemID = 0;
    std::string name;
    unsigned type = 0;
    unsigned quality = 0;
    unsigned potentiality = 0;
    unsigned initExp = 0;
    unsigned sellPrice = 0;
    double levelupRate = 0;
    unsigned skill1 = 0;
    unsigned skill2 = 0;
    unsigned initPhysique = 0;
    unsigned initStrength = 0;
    unsigned initArmor = 0;
    unsigned initHealth = 0;
    unsigned initAttack = 0;
    unsigned initPhysicDefence = 0;
    unsigned initMagicDefence = 0;
    std::array<unsigned, 4> spareStats{};
    /// Ids of the disciple's fates; one without a YuanfenItem names nothing.
    std::array<unsigned, 6> yuanfens{};
    std::array<unsigned, 6> talent{};
    std::string describe;
    /// Whether the handbook shows the disciple.
    bool showEnable = false;
    std::string iconPic;
    std::string bodyPic;
    std::string namePic;
    std::string backPic;
    std::string battlePic;
    std::string soundUrl;
    int orderId = 0;
    std::array<unsigned, 2> spare{};
    /// Has no column; scripts may set it.
    unsigned bornSkillItemID = 0;
};

inline Cells& operator>>(Cells& cells, DiscipleItem& row) {
    return cells >> row.itemID >> row.name >> row.type >> row.quality >> row.potentiality >> row.initExp >>
           row.sellPrice >> converted(row.levelupRate, toRate) >> row.skill1 >> row.skill2 >> row.initPhysique >>
           row.initStrength >> row.initArmor >> row.initHealth >> row.initAttack >> row.initPhysicDefence >>
           row.initMagicDefence >> row.spareStats >> row.yuanfens >> row.talent >> row.describe >> row.showEnable >>
           row.iconPic >> row.bodyPic >> row.namePic >> row.backPic >> row.battlePic >> row.soundUrl >> row.orderId >>
           row.spare;
}

class DiscipleTableManager : public KeyedTable<DiscipleTableManager, &DiscipleItem::itemID> {
public:
    DiscipleTableManager() { init("Disciples.txt"); }

    DiscipleItem* getDiscipleItemByID(unsigned id) { return find(id); }
    DiscipleItem* getDiscipleItemByName(const std::string& name) { return findBy(&DiscipleItem::name, name); }
    unsigned getRandomDiscipleId() const { return randomId(); }

    /// The descriptions of the disciple's fates, each followed by a line feed.
    std::string getYuanfenDescribe(unsigned id);

    /// How many disciples the handbook shows. Once some have been counted, the count stands until init().
    int getHandBookShownTotalNum();

private:
    void clear() override;

    int mHandBookCount = -1;
};

/// A fate: a bond between disciples that raises their attributes.
struct YuanfenItem : engine::Trackable {
    unsigned itemID = 0;
    std::string name;
    unsigned type = 0;
    std::string TriggerCondition;
    Attributes upgrades;
    std::string describe;

    /// The upgrades by position, in ascending order of type. A position beyond them gives 0.
    unsigned getUpgradeAttrSize() const { return static_cast<unsigned>(upgrades.size()); }
    unsigned getUpgradeAttrTypeByIndex(unsigned index) const;
    unsigned getUpgradeAttrValByIndex(unsigned index) const;
};

inline Cells& operator>>(Cells& cells, YuanfenItem& row) {
    return cells >> row.itemID >> row.name >> row.type >> row.TriggerCondition >>
           converted(row.upgrades, toAttributes) >> row.describe;
}

class YuanfenTableManager : public KeyedTable<YuanfenTableManager, &YuanfenItem::itemID> {
public:
    YuanfenTableManager() { init("Yuanfens.txt"); }

    YuanfenItem* getYuanfenItemByID(unsigned id) { return find(id); }
    YuanfenItem* getYuanfenItemByName(const std::string& name) { return findBy(&YuanfenItem::name, name); }
};

struct DisciplesLevelParam : engine::Trackable {
    /// The disciple's level.
    unsigned index = 0;
    unsigned param = 0;
};

inline Cells& operator>>(Cells& cells, DisciplesLevelParam& row) { return cells >> row.index >> row.param; }

class DisciplesLevelParamManager : public LevelParamTable<DisciplesLevelParamManager, &DisciplesLevelParam::index> {
public:
    DisciplesLevelParamManager() { init("DisciplesLevelParam.txt"); }

    float getParamByLevel(unsigned level) { return static_cast<float>(fieldOf(level, &DisciplesLevelParam::param)); }
};

/// A pool that disciples are drawn from.
struct DisplePool {
    unsigned id = 0;
    std::string poolStr;
    std::vector<unsigned> poolList;

    bool checkDispleInPoolByType(unsigned value) const;
};

inline Cells& operator>>(Cells& cells, DisplePool& row) {
    cells >> row.id >> row.poolStr;
    row.poolList = toNumbers(row.poolStr);
    return cells;
}

class DisplePoolManager : public KeyedTable<DisplePoolManager, &DisplePool::id> {
public:
    DisplePoolManager() { init("disciplePool.txt"); }

    DisplePool* getItemByID(unsigned id) { return find(id); }
};
