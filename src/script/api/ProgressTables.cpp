/*
 * Gives Lua scripts the configuration tables for player progress: grades, VIP ranks, adventures,
 * rewards, leagues and worship. Each table comes as a pair, a row class with its columns as
 * variables and a manager with a lookup that scripts use to reach a row. The managers start from
 * the shared table template and chain their own lookups onto it. The row classes have no
 * constructor here, so scripts read rows but do not build them through these bindings.
 */
#include "script/api/Families.h"
#include "script/api/TableClass.h"
#include "tables/AdventureTables.h"
#include "tables/LeagueTables.h"
#include "tables/PlayerTables.h"
#include "tables/RewardTables.h"

namespace {

using namespace engine::lua;
using api::table;

// A row is declared before its manager, the order kept throughout these helpers.
void bindGrades(Module& module) {
    // The key column is named ID here, while the other rows that carry an id call it itemID.
    // Scripts that handle several tables must allow for the difference.
    module.type<PlayerGradeItem>("PlayerGradeItem")
        .variable("ID", &PlayerGradeItem::ID)
        .variable("canDiscipleNum", &PlayerGradeItem::canDiscipleNum)
        .variable("maxPower", &PlayerGradeItem::maxPower)
        .variable("maxVitality", &PlayerGradeItem::maxVitality)
        .variable("goldReward", &PlayerGradeItem::goldReward)
        .variable("silverReward", &PlayerGradeItem::silverReward)
        .variable("exp", &PlayerGradeItem::exp)
        .variable("levelSilverCoins", &PlayerGradeItem::levelSilverCoins);
    // The lookup is bound straight to the C++ member, so what happens for an unknown ID is decided
    // by the manager and not in the binding.
    table<PlayerGradeTableManager>(module, "PlayerGradeTableManager")
        .method("getGradeItemByID", &PlayerGradeTableManager::getGradeItemByID);
}

void bindVipRanks(Module& module) {
    // describe is bound through array, unlike the other columns, because it holds several elements
    // under one name, not a single value.
    module.type<VIPPrivilegeItem>("VIPPrivilegeItem")
        .variable("itemID", &VIPPrivilegeItem::itemID)
        .variable("iconPic", &VIPPrivilegeItem::iconPic)
        .variable("name", &VIPPrivilegeItem::name)
        .variable("rechangeNum", &VIPPrivilegeItem::rechangeNum)
        .variable("describeNum", &VIPPrivilegeItem::describeNum)
        .array("describe", &VIPPrivilegeItem::describe);
    // The one manager here with two lookups: besides the whole row, scripts can ask for a
    // description on its own.
    table<VIPPrivilegeTableManager>(module, "VIPPrivilegeTableManager")
        .method("getVIPPrivilegeItemByID", &VIPPrivilegeTableManager::getVIPPrivilegeItemByID)
        .method("getVIPPrivilegeDescribeItemByID", &VIPPrivilegeTableManager::getVIPPrivilegeDescribeItemByID);
}

void bindAdventures(Module& module) {
    // The columns are bound by member pointer, so a change of type in AdventureItem carries
    // through to scripts without an edit here.
    module.type<AdventureItem>("AdventureItem")
        .variable("itemID", &AdventureItem::itemID)
        .variable("name", &AdventureItem::name)
        .variable("adventureType", &AdventureItem::adventureType)
        .variable("iconPic", &AdventureItem::iconPic)
        .variable("vlay", &AdventureItem::vlay);
    table<AdventureTableManager>(module, "AdventureTableManager")
        .method("getAdventureItemByID", &AdventureTableManager::getAdventureItemByID);
}

// Holds three separate reward tables. Their rows share no base class in these bindings, so a
// column such as name has to be bound again for each row that has it.
void bindRewards(Module& module) {
    // The limits are exposed as stored. Nothing in the binding compares needScore, rankLimit or
    // the two limit counts with a player, so that is left to the code that reads the row.
    module.type<ArenaRewardItem>("ArenaRewardItem")
        .variable("itemID", &ArenaRewardItem::itemID)
        .variable("name", &ArenaRewardItem::name)
        .variable("type", &ArenaRewardItem::type)
        .variable("title", &ArenaRewardItem::title)
        .variable("needScore", &ArenaRewardItem::needScore)
        .variable("rankLimit", &ArenaRewardItem::rankLimit)
        .variable("dayLimitTimes", &ArenaRewardItem::dayLimitTimes)
        .variable("careerLimitTimes", &ArenaRewardItem::careerLimitTimes)
        .variable("rewardItem", &ArenaRewardItem::rewardItem);
    table<ArenaRewardTableManager>(module, "ArenaRewardTableManager")
        .method("getArenaRewardItemByID", &ArenaRewardTableManager::getArenaRewardItemByID);
    // Has no name column, unlike the arena and fortune rows around it, so a script that lists
    // rewards generically cannot count on one.
    module.type<FightEndRewardItem>("FightEndRewardItem")
        .variable("itemID", &FightEndRewardItem::itemID)
        .variable("rewardCount", &FightEndRewardItem::rewardCount)
        .variable("rewardInfo", &FightEndRewardItem::rewardInfo);
    table<FightEndRewardTableManager>(module, "FightEndRewardTableManager")
        .method("getFightEndRewardItemByID", &FightEndRewardTableManager::getFightEndRewardItemByID);
    // Its reward is the single rewardGold column, where the arena row has rewardItem and the fight
    // row a rewardInfo.
    module.type<FortuneComeRewardItem>("FortuneComeRewardItem")
        .variable("itemID", &FortuneComeRewardItem::itemID)
        .variable("name", &FortuneComeRewardItem::name)
        .variable("rewardGold", &FortuneComeRewardItem::rewardGold);
    table<FortuneComeRewardTableManager>(module, "FortuneComeRewardTableManager")
        .method("getFortuneComeRewardItemByID", &FortuneComeRewardTableManager::getFortuneComeRewardItemByID);
}

void bindLeagues(Module& module) {
    // Rows are told apart by level and type together, so the same level can occur once for each
    // type.
    module.type<LeagueLevelParam>("LeagueLevelParam")
        .variable("level", &LeagueLevelParam::level)
        .variable("type", &LeagueLevelParam::type)
        .variable("upgradeNeed", &LeagueLevelParam::upgradeNeed)
        .variable("memberCount", &LeagueLevelParam::memberCount);
    // Both parts of the key must be given: level 3 alone does not say which type's row is wanted.
    table<LeagueLevelParamManager>(module, "LeagueLevelParamManager")
        .method("getParamByLevelAndType", &LeagueLevelParamManager::getParamByLevelAndType);
    // Keyed by level alone, with no type column, which is why its lookup takes a different name
    // and a shorter key than the league one.
    module.type<WorshipLevelParam>("WorshipLevelParam")
        .variable("level", &WorshipLevelParam::level)
        .variable("power", &WorshipLevelParam::power)
        .variable("reputation", &WorshipLevelParam::reputation)
        .variable("silver", &WorshipLevelParam::silver);
    table<WorshipLevelParamManager>(module, "WorshipLevelParamManager")
        .method("getParamByLevel", &WorshipLevelParamManager::getParamByLevel);
}

}  // namespace

// The helpers do not name each other's classes, so a new table can be added at any position, as
// long as its row and manager stay together.
void api::bindProgressTables(Module& module) {
    bindGrades(module);
    bindVipRanks(module);
    bindAdventures(module);
    bindRewards(module);
    bindLeagues(module);
}
