/*
 * Registers the tables of things a player can own with the script module: equipment, suits,
 * forging maps, bags, treasures, fragment books, tools and user properties. `bindGoodsTables` runs
 * one helper for each of these, and a helper binds row types followed by the managers that find
 * the rows. Managers are bound in two ways, through the shared `table` helper or through
 * `module.type`; in the second case the chain must itself name whatever scripts need, such as
 * `getInstance`. The code keeps no state besides what it adds to the `Module`.
 */
#include "script/api/Families.h"
#include "script/api/TableClass.h"
#include "tables/EquipTables.h"
#include "tables/FragmentBookTable.h"
#include "tables/PropertyTables.h"
#include "tables/ToolTables.h"
#include "tables/TreasureTables.h"

namespace {

using namespace engine::lua;
using api::table;

void bindEquipment(Module& module) {
    // A script's write to `strengthConsumeRate` loses its fraction.
    module.type<EquipItem>("EquipItem")
        .variable("itemID", &EquipItem::itemID)
        .variable("name", &EquipItem::name)
        .variable("type", &EquipItem::type)
        .variable("quality", &EquipItem::quality)
        .variable("qualityLevel", &EquipItem::qualityLevel)
        .variable(
            "strengthConsumeRate", [](const EquipItem& row) { return row.strengthConsumeRate; },
            [](EquipItem& row, unsigned value) { row.strengthConsumeRate = value; })
        .variable("suitId", &EquipItem::suitId)
        .variable("sellPrice", &EquipItem::sellPrice)
        .variable("attrStr", &EquipItem::attrStr)
        .variable("describe", &EquipItem::describe)
        .variable("iconPic", &EquipItem::iconPic)
        .variable("bodyPic", &EquipItem::bodyPic)
        .variable("namePic", &EquipItem::namePic)
        .variable("orderId", &EquipItem::orderId);
    table<EquipTableManager>(module, "EquipTableManager")
        .method("getEquipItemByID", &EquipTableManager::getEquipItemByID)
        .method("getEquipItemByName", &EquipTableManager::getEquipItemByName)
        .method("getRandomEquipId", &EquipTableManager::getRandomEquipId);
    // Here `param` is bound straight to the member. The like-named field of `DisciplesLevelParam`
    // goes through a `float` setter instead, so the two bindings are not interchangeable.
    module.type<EquipLevelParam>("EquipLevelParam")
        .variable("index", &EquipLevelParam::index)
        .variable("param", &EquipLevelParam::param);
    table<EquipLevelParamManager>(module, "EquipLevelParamManager")
        .method("getParamByLevel", &EquipLevelParamManager::getParamByLevel);
}

// `suit` is bound with `array`, while the three bonus strings are separate fields, one each for 2,
// 3 and 4. A further bonus step would need its own field and its own line here.
void bindSuits(Module& module) {
    module.type<SuitItem>("SuitItem")
        .variable("itemID", &SuitItem::itemID)
        .array("suit", &SuitItem::suit)
        .variable("addAttrStrFor2", &SuitItem::addAttrStrFor2)
        .variable("addAttrStrFor3", &SuitItem::addAttrStrFor3)
        .variable("addAttrStrFor4", &SuitItem::addAttrStrFor4);
    // Bound with `module.type`, and the chain lists instance methods alone, so a script must
    // already hold a manager before it can call them.
    module.type<SuitTableManager>("SuitTableManager")
        .method("getSuitItemByID", &SuitTableManager::getSuitItemByID)
        .method("getSuitNumByID", &SuitTableManager::getSuitNumByID)
        .method("getTotalNum", &SuitTableManager::getTotalNum);
}

// `pieceTarget`, `pieceConsume` and `pieceRate` are handed to scripts as stored; nothing in this
// binding combines or checks them.
void bindForgingMaps(Module& module) {
    module.type<EquipFragmentItem>("EquipFragmentItem")
        .variable("itemID", &EquipFragmentItem::itemID)
        .variable("pieceTarget", &EquipFragmentItem::pieceTarget)
        .variable("pieceConsume", &EquipFragmentItem::pieceConsume)
        .variable("pieceRate", &EquipFragmentItem::pieceRate);
    // `defaults(false)` supplies the last argument of `getRequirementByItemID` when a script
    // leaves it out. It has to be stated here because a pointer to a member function carries no
    // default arguments from its declaration. If that method gains or loses a parameter, this
    // value must be looked at again.
    module.type<EquipFragmentManager>("EquipFragmentManager")
        .function("getInstance", &EquipFragmentManager::getInstance)
        .method("isForgingMap", &EquipFragmentManager::isForgingMap)
        .method("getItemByID", &EquipFragmentManager::getItemByID)
        .method("getRequirementByItemID", &EquipFragmentManager::getRequirementByItemID, defaults(false));
}

// Scripts receive the counts, steps and costs of a bag extension as raw fields, so any price
// worked out from them is the script's own arithmetic and must change along with the meaning of
// these fields.
void bindBags(Module& module) {
    module.type<ExtEquipBagInfo>("ExtEquipBagInfo")
        .variable("type", &ExtEquipBagInfo::type)
        .variable("bagLimit", &ExtEquipBagInfo::bagLimit)
        .variable("initCount", &ExtEquipBagInfo::initCount)
        .variable("extStep", &ExtEquipBagInfo::extStep)
        .variable("costInit", &ExtEquipBagInfo::costInit)
        .variable("costStep", &ExtEquipBagInfo::costStep)
        .variable("costLimit", &ExtEquipBagInfo::costLimit);
    // `getInstance` is bound with `function` because it is called on the class; `getItemByID` is
    // bound with `method` and needs the object that `getInstance` returns.
    module.type<ExtEquipBagManager>("ExtEquipBagManager")
        .function("getInstance", &ExtEquipBagManager::getInstance)
        .method("getItemByID", &ExtEquipBagManager::getItemByID);
}

// The attribute and fragment fields ending in `Str` reach scripts under the same names as in C++,
// with no parsing on the way, so a change to their format affects scripts that read them directly.
void bindTreasures(Module& module) {
    module.type<TreasureItem>("TreasureItem")
        .variable("itemID", &TreasureItem::itemID)
        .variable("name", &TreasureItem::name)
        .variable("describe", &TreasureItem::describe)
        .variable("quality", &TreasureItem::quality)
        .variable("qualityLevel", &TreasureItem::qualityLevel)
        .variable("type", &TreasureItem::type)
        .variable("baseEatExp", &TreasureItem::baseEatExp)
        .variable("baseAttrStr", &TreasureItem::baseAttrStr)
        .variable("attrFor20Str", &TreasureItem::attrFor20Str)
        .variable("attrFor40Str", &TreasureItem::attrFor40Str)
        .variable("fragmentsStr", &TreasureItem::fragmentsStr)
        .variable("iconPic", &TreasureItem::iconPic)
        .variable("bodyPic", &TreasureItem::bodyPic)
        .variable("namePic", &TreasureItem::namePic);
    table<TreasureTableManager>(module, "TreasureTableManager")
        .method("getTreasureItemByID", &TreasureTableManager::getTreasureItemByID);
}

// The order of the chain matters. `nested` switches it from `FragmentBookTable` to `FragmentItem`,
// as the member pointers after it show, so a new member of the outer class must go before that
// call and a new row field after it. The row is given a short name and a qualified one. `quanlity`
// is the spelling scripts must use.
void bindFragmentBooks(Module& module) {
    using FragmentItem = FragmentBookTable::FragmentItem;
    module.type<FragmentBookTable>("FragmentBookTable")
        .method("getFragmentBookItemSize", &FragmentBookTable::getFragmentBookItemSize)
        .nested<FragmentItem>("FragmentItem", "FragmentBookTable::FragmentItem")
        .variable("fragmentId", &FragmentItem::fragmentId)
        .variable("fragmentType", &FragmentItem::fragmentType)
        .variable("itemType", &FragmentItem::itemType)
        .variable("quanlity", &FragmentItem::quanlity)
        .variable("itemId", &FragmentItem::itemId)
        .variable("name", &FragmentItem::name)
        .variable("iconPic", &FragmentItem::iconPic)
        .variable("mergeConsumeTimes", &FragmentItem::mergeConsumeTimes)
        .variable("vsNpcHint", &FragmentItem::vsNpcHint)
        .variable("vsPersonHint", &FragmentItem::vsPersonHint);
    // Offers two ways in: a whole book by type and item id, or a single fragment row by its
    // fragment id.
    module.type<FragmentBookTableManager>("FragmentBookTableManager")
        .function("getInstance", &FragmentBookTableManager::getInstance)
        .method("getFragmentBookTableByTypeAndItemId", &FragmentBookTableManager::getFragmentBookTableByTypeAndItemId)
        .method("getFragmentItemByFragmentId", &FragmentBookTableManager::getFragmentItemByFragmentId);
}

void bindTools(Module& module) {
    // Gives the map type a script name but no members, so scripts can pass such a value along
    // without being able to look inside it through this binding.
    module.opaque<ResInfoMap>("ResInfoMap");
    // Besides its fields a tool row has two methods concerning purchase limits. They are bound
    // with `method`, so scripts call them on the row and not on the manager.
    module.type<ToolItem>("ToolItem")
        .variable("itemID", &ToolItem::itemID)
        .variable("name", &ToolItem::name)
        .variable("describe", &ToolItem::describe)
        .variable("price", &ToolItem::price)
        .variable("priceType", &ToolItem::priceType)
        .variable("operationType", &ToolItem::operationType)
        .variable("jumpPage", &ToolItem::jumpPage)
        .variable("buttonString", &ToolItem::buttonString)
        .variable("iconPic", &ToolItem::iconPic)
        .variable("bodyPic", &ToolItem::bodyPic)
        .variable("namePic", &ToolItem::namePic)
        .variable("originPrice", &ToolItem::originPrice)
        .variable("pageID", &ToolItem::pageID)
        .variable("buyCountLimit", &ToolItem::buyCountLimit)
        .variable("includeStr", &ToolItem::includeStr)
        .variable("includeOther", &ToolItem::includeOther)
        .variable("isStone", &ToolItem::isStone)
        .variable("showInBag", &ToolItem::showInBag)
        .variable("quality", &ToolItem::quality)
        .variable("priceAddFactor", &ToolItem::priceAddFactor)
        .variable("maxPrice", &ToolItem::maxPrice)
        .variable("buyLimitTimePerDay", &ToolItem::buyLimitTimePerDay)
        .method("getLimitPerDayByVipLevel", &ToolItem::getLimitPerDayByVipLevel)
        .method("isNotBuyLimit", &ToolItem::isNotBuyLimit);
    // `initIncludeOther` is exposed next to the lookups, which lets scripts decide when it runs.
    table<ToolTableManager>(module, "ToolTableManager")
        .method("initIncludeOther", &ToolTableManager::initIncludeOther)
        .method("getToolItemByID", &ToolTableManager::getToolItemByID)
        .method("getToolItemByName", &ToolTableManager::getToolItemByName);
}

// User properties have the smallest row in this file that carries a name and icon, and can be
// looked up by ID but not by name.
void bindProperties(Module& module) {
    module.type<UserPropertyItem>("UserPropertyItem")
        .variable("itemID", &UserPropertyItem::itemID)
        .variable("name", &UserPropertyItem::name)
        .variable("describe", &UserPropertyItem::describe)
        .variable("iconPic", &UserPropertyItem::iconPic);
    table<UserPropertyTableManager>(module, "UserPropertyTableManager")
        .method("getUserPropertyItemByID", &UserPropertyTableManager::getUserPropertyItemByID);
}

}  // namespace

// The helpers are invisible outside this file, so a new one must be called here to take effect.
void api::bindGoodsTables(Module& module) {
    bindEquipment(module);
    bindSuits(module);
    bindForgingMaps(module);
    bindBags(module);
    bindTreasures(module);
    bindFragmentBooks(module);
    bindTools(module);
    bindProperties(module);
}
