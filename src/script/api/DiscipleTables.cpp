/*
 * Registers the row types of the disciple, fate, level, evolution, skill and dragon soul tables
 * with the script module, together with the managers that look the rows up. `bindDiscipleTables`
 * is the entry point and runs one helper per table family; the helpers share nothing but the
 * `Module` they add to. Within a helper the row type comes first and its manager second. The
 * quoted strings are the names scripts use, so changing one breaks scripts, while a C++ member can
 * be renamed as long as its string stays.
 */
#include "tables/DiscipleTables.h"
#include "script/api/Families.h"
#include "script/api/TableClass.h"
#include "tables/DiscipleGrowthTables.h"
#include "tables/DragonSoulTable.h"
#include "tables/SkillTable.h"

namespace {

using namespace engine::lua;
using api::table;

// `levelupRate` goes through a getter and setter pair instead of a member pointer because the
// setter's parameter is `unsigned`: a script that writes 1.75 reads back 1. The getter has no such
// step and returns the field as C++ holds it. Binding the member directly would change what
// scripts store. `yuanfens` and `talent` are bound with `array`, unlike the plain fields around
// them.
void bindDisciples(Module& module) {
    // A script's write to `levelupRate` loses its fraction.
    module.type<DiscipleItem>("DiscipleItem")
        .variable("itemID", &DiscipleItem::itemID)
        .variable("name", &DiscipleItem::name)
        .variable("type", &DiscipleItem::type)
        .variable("quality", &DiscipleItem::quality)
        .variable("potentiality", &DiscipleItem::potentiality)
        .variable("initExp", &DiscipleItem::initExp)
        .variable("sellPrice", &DiscipleItem::sellPrice)
        .variable(
            "levelupRate", [](const DiscipleItem& row) { return row.levelupRate; },
            [](DiscipleItem& row, unsigned value) { row.levelupRate = value; })
        .variable("skill1", &DiscipleItem::skill1)
        .variable("skill2", &DiscipleItem::skill2)
        .variable("initPhysique", &DiscipleItem::initPhysique)
        .variable("initStrength", &DiscipleItem::initStrength)
        .variable("initArmor", &DiscipleItem::initArmor)
        .variable("initHealth", &DiscipleItem::initHealth)
        .variable("initAttack", &DiscipleItem::initAttack)
        .variable("initPhysicDefence", &DiscipleItem::initPhysicDefence)
        .variable("initMagicDefence", &DiscipleItem::initMagicDefence)
        .array("yuanfens", &DiscipleItem::yuanfens)
        .array("talent", &DiscipleItem::talent)
        .variable("describe", &DiscipleItem::describe)
        .variable("showEnable", &DiscipleItem::showEnable)
        .variable("iconPic", &DiscipleItem::iconPic)
        .variable("bodyPic", &DiscipleItem::bodyPic)
        .variable("namePic", &DiscipleItem::namePic)
        .variable("backPic", &DiscipleItem::backPic)
        .variable("battlePic", &DiscipleItem::battlePic)
        .variable("soundUrl", &DiscipleItem::soundUrl)
        .variable("orderId", &DiscipleItem::orderId)
        .variable("bornSkillItemID", &DiscipleItem::bornSkillItemID);
    // `table` is the helper that the table files share for managers; the calls chained here add
    // this manager's own lookups to whatever the helper registers.
    table<DiscipleTableManager>(module, "DiscipleTableManager")
        .method("getDiscipleItemByID", &DiscipleTableManager::getDiscipleItemByID)
        .method("getDiscipleItemByName", &DiscipleTableManager::getDiscipleItemByName)
        .method("getYuanfenDescribe", &DiscipleTableManager::getYuanfenDescribe)
        .method("getRandomDiscipleId", &DiscipleTableManager::getRandomDiscipleId);
}

// The upgrade attributes of a fate are not bound as fields. A script reads them through the three
// methods: the size first, then type and value by index, using the same index for both so that
// they belong together. `TriggerCondition` keeps its capital because scripts spell it that way.
void bindFates(Module& module) {
    module.type<YuanfenItem>("YuanfenItem")
        .variable("itemID", &YuanfenItem::itemID)
        .variable("name", &YuanfenItem::name)
        .variable("type", &YuanfenItem::type)
        .variable("TriggerCondition", &YuanfenItem::TriggerCondition)
        .variable("describe", &YuanfenItem::describe)
        .method("getUpgradeAttrSize", &YuanfenItem::getUpgradeAttrSize)
        .method("getUpgradeAttrTypeByIndex", &YuanfenItem::getUpgradeAttrTypeByIndex)
        .method("getUpgradeAttrValByIndex", &YuanfenItem::getUpgradeAttrValByIndex);
    table<YuanfenTableManager>(module, "YuanfenTableManager")
        .method("getYuanfenItemByID", &YuanfenTableManager::getYuanfenItemByID)
        .method("getYuanfenItemByName", &YuanfenTableManager::getYuanfenItemByName);
}

// The setter of `param` takes a `float` and then converts it with `toInteger`, so whole numbers
// are exact up to 2^24 and may be rounded above it: a script that writes 16777217 stores 16777216.
// The explicit conversion matters, since C++ leaves a plain cast from `float` to `unsigned`
// undefined when the value is negative or too large. Reading `param` involves no rounding by this
// code.
void bindLevels(Module& module) {
    // A script's write to `param` passes through single precision.
    module.type<DisciplesLevelParam>("DisciplesLevelParam")
        .variable("index", &DisciplesLevelParam::index)
        .variable(
            "param", [](const DisciplesLevelParam& row) { return row.param; },
            [](DisciplesLevelParam& row, float value) { row.param = toInteger<unsigned>(value); });
    table<DisciplesLevelParamManager>(module, "DisciplesLevelParamManager")
        .method("getParamByLevel", &DisciplesLevelParamManager::getParamByLevel)
        .method("getTotalParamByLevel", &DisciplesLevelParamManager::getTotalParamByLevel);
}

// Unlike the other managers in this file, the evolution manager is registered with `module.type`
// and not with `table`, so it has just the lookup chained below and nothing that the `table`
// helper would add.
void bindEvolutions(Module& module) {
    module.type<DiscipleEvolutionItem>("DiscipleEvolutionItem")
        .variable("itemID", &DiscipleEvolutionItem::itemID)
        .variable("stage", &DiscipleEvolutionItem::stage)
        .variable("potential", &DiscipleEvolutionItem::potential)
        .variable("openTalent", &DiscipleEvolutionItem::openTalent)
        .variable("consumeItemStr", &DiscipleEvolutionItem::consumeItemStr)
        .variable("consumeSilver", &DiscipleEvolutionItem::consumeSilver)
        .variable("consumeCardCount", &DiscipleEvolutionItem::consumeCardCount)
        .variable("consumeTreasureStr", &DiscipleEvolutionItem::consumeTreasureStr)
        .variable("addHP", &DiscipleEvolutionItem::addHP)
        .variable("addAttack", &DiscipleEvolutionItem::addAttack)
        .variable("addPhysicsDefence", &DiscipleEvolutionItem::addPhysicsDefence)
        .variable("addMagicDefence", &DiscipleEvolutionItem::addMagicDefence);
    // A row is found by stage and potential together; there is no lookup by `itemID` here, though
    // rows expose that field.
    module.type<DiscipleEvolutionTableManager>("DiscipleEvolutionTableManager")
        .method("getByStageAndPotential", &DiscipleEvolutionTableManager::getByStageAndPotential);
}

// `initGrowthRate` is written through a `float` parameter, so a script that writes 0.1 reads back
// about 0.1000000015, while 0.5 and 0.25 survive exactly because binary fractions hold them.
// Scripts should compare the value with a tolerance. The `TYPE_` and `QUALITY_` constants take
// their values from `SkillItem` itself, so scripts that use the names follow a change in C++
// without an edit.
void bindSkills(Module& module) {
    // A script's write to `initGrowthRate` passes through single precision.
    module.type<SkillItem>("SkillItem")
        .variable("itemID", &SkillItem::itemID)
        .variable("name", &SkillItem::name)
        .variable("quality", &SkillItem::quality)
        .variable("type", &SkillItem::type)
        .variable("describe", &SkillItem::describe)
        .variable("initQuantity", &SkillItem::initQuantity)
        .variable(
            "initGrowthRate", [](const SkillItem& row) { return row.initGrowthRate; },
            [](SkillItem& row, float value) { row.initGrowthRate = value; })
        .variable("iconPic", &SkillItem::iconPic)
        .variable("bodyPic", &SkillItem::bodyPic)
        .variable("namePic", &SkillItem::namePic)
        .variable("duration", &SkillItem::duration)
        .variable("vlayFile", &SkillItem::vlayFile)
        .variable("timeLine", &SkillItem::timeLine)
        .variable("soundUrl", &SkillItem::soundUrl)
        .constant("TYPE_SINGLE", SkillItem::TYPE_SINGLE)
        .constant("TYPE_MULTIPLE", SkillItem::TYPE_MULTIPLE)
        .constant("TYPE_BUFF_MIN", SkillItem::TYPE_BUFF_MIN)
        .constant("TYPE_BUFF_HEALTH", SkillItem::TYPE_BUFF_HEALTH)
        .constant("TYPE_BUFF_ATTACK", SkillItem::TYPE_BUFF_ATTACK)
        .constant("TYPE_BUFF_DEFENSE", SkillItem::TYPE_BUFF_DEFENSE)
        .constant("TYPE_BUFF_POWER", SkillItem::TYPE_BUFF_POWER)
        .constant("TYPE_BUFF_MAX", SkillItem::TYPE_BUFF_MAX)
        .constant("QUALITY_BEST", SkillItem::QUALITY_BEST)
        .constant("QUALITY_GOOD", SkillItem::QUALITY_GOOD)
        .constant("QUALITY_NORMAL", SkillItem::QUALITY_NORMAL)
        .constant("QUALITY_BAD", SkillItem::QUALITY_BAD);
    table<SkillTableManager>(module, "SkillTableManager")
        .method("getSkillItemByID", &SkillTableManager::getSkillItemByID)
        .method("getSkillItemByName", &SkillTableManager::getSkillItemByName)
        .method("getRandomSkillId", &SkillTableManager::getRandomSkillId);
}

// The spellings `attrGrouth`, `exchagePrice` and `getCanExchageItemIds` are part of the script
// interface; correcting the quoted string would leave scripts that use the present name without a
// match.
void bindDragonSouls(Module& module) {
    module.type<DragonSoulItem>("DragonSoulItem")
        .variable("itemID", &DragonSoulItem::itemID)
        .variable("name", &DragonSoulItem::name)
        .variable("quality", &DragonSoulItem::quality)
        .variable("qualityLevel", &DragonSoulItem::qualityLevel)
        .variable("initAttr", &DragonSoulItem::initAttr)
        .variable("attrGrouth", &DragonSoulItem::attrGrouth)
        .variable("dynamicPic", &DragonSoulItem::dynamicPic)
        .variable("staticPic", &DragonSoulItem::staticPic)
        .variable("exp", &DragonSoulItem::exp)
        .variable("expFactor", &DragonSoulItem::expFactor)
        .variable("exchagePrice", &DragonSoulItem::exchagePrice)
        .variable("order", &DragonSoulItem::order);
    // This is the one manager in the file that lists a constructor and `init` among its script
    // members, so a script can create a manager with no arguments and call `init` on it itself.
    table<DragonSoulTableManager>(module, "DragonSoulTableManager")
        .method("init", &DragonSoulTableManager::init)
        .method("getDragonSoulItemById", &DragonSoulTableManager::getDragonSoulItemById)
        .method("getCanExchageItemIds", &DragonSoulTableManager::getCanExchageItemIds)
        .constructor<>();
}

}  // namespace

// A new helper has no effect until it is called here, since the helpers sit in an unnamed
// namespace and cannot be reached from another file.
void api::bindDiscipleTables(Module& module) {
    bindDisciples(module);
    bindFates(module);
    bindLevels(module);
    bindEvolutions(module);
    bindSkills(module);
    bindDragonSouls(module);
}
