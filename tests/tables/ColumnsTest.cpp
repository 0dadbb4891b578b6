/*
 * Checks which column of a table ends up in which field. The fixture writes numbered tables into a
 * sandbox; a test fetches a row through its manager, cells() prints the fields in the order given,
 * and columns() spells out the numbers expected. Two fields that are swapped, or a column that is
 * skipped, thus show up as numbers out of order. Managers that load their own table are used
 * through Get(), the others go through filled() first. Values that cannot show a column number,
 * such as booleans, are checked apart.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "support/NumberedTables.h"
#include "support/Sandbox.h"
#include "tables/AdventureTables.h"
#include "tables/DeviceTables.h"
#include "tables/DiscipleGrowthTables.h"
#include "tables/DiscipleTables.h"
#include "tables/DragonSoulTable.h"
#include "tables/EquipTables.h"
#include "tables/ErrMsgTable.h"
#include "tables/FragmentBookTable.h"
#include "tables/HelpTables.h"
#include "tables/LeagueTables.h"
#include "tables/NewActivePromptTable.h"
#include "tables/PlatformRoleTable.h"
#include "tables/PlayerTables.h"
#include "tables/PropertyTables.h"
#include "tables/PushPageTable.h"
#include "tables/ReleaseLayoutFileTable.h"
#include "tables/RewardTables.h"
#include "tables/SkillTable.h"
#include "tables/SoundEffectTable.h"
#include "tables/ToolTables.h"
#include "tables/TreasureTables.h"

// Every table reads a row in which each cell is the number of its column, and finds it by its own lookup.

namespace {

// Flattens a field to any depth, with a blank in front of each value. A list adds as many values
// as it has elements, so one field can stand for several columns.
template <class Field>
void print(std::ostream& out, const Field& field) {
    // Strings are named here because they are ranges too, and would otherwise be printed letter by
    // letter. Booleans are arithmetic and come out as 1 or 0.
    if constexpr (std::is_arithmetic_v<Field> || std::is_same_v<Field, std::string>) {
        out << ' ' << field;
    } else {
        for (const auto& element : field) print(out, element);
    }
}

// Preferred to the template above for maps, whose pairs that one could not print. An attribute of
// type 5 and value 50 becomes "5_50", the way it is written in the table; several come in the
// order of their types.
template <class Number>
void print(std::ostream& out, const std::map<Number, Number>& attributes) {
    for (const auto& [type, value] : attributes) out << ' ' << type << '_' << value;
}

/// The fields, and the elements of those that are lists, separated by blanks.
template <class... Fields>
std::string cells(const Fields&... fields) {
    // The fold prints the fields from left to right, so the order of the arguments is the order of
    // the columns.
    std::ostringstream out;
    (print(out, fields), ...);
    // Drops the blank before the first value. At least one value must have been printed: substr(1)
    // throws on an empty string.
    return out.str().substr(1);
}

/// "first ... last"
std::string columns(int first, int last) {
    // Recurses up to `last`: columns(1, 3) gives "1", then " 2", then " 3". Where both are equal,
    // the number stands alone.
    return std::to_string(first) + (first < last ? " " + columns(first + 1, last) : "");
}

// Turns a failed lookup into an exception, so that a missing row ends its test with a message
// instead of a null dereference. The reference is to the manager's own row, not to a copy.
template <class Row>
const Row& found(const Row* row) {
    if (!row) throw std::runtime_error(std::string("no row of ") + typeid(Row).name());
    return *row;
}

/// A manager that has no file of its own, filled from this one.
template <class Manager>
Manager* filled(const char* file) {
    // Rows already in the manager could hide a failure to read `file`, so it has to be empty
    // before. That also means that a manager can be filled only once while its instance keeps its
    // rows.
    EXPECT_EQ(Manager::getInstance()->getTotalNum(), 0u) << file;
    Manager::getInstance()->init(file);
    return Manager::getInstance();
}

// Gives each test a sandbox of its own with the numbered tables in it. They are written in the
// constructor, since the test body asks the managers for rows at once.
class Columns : public testing::Test {
protected:
    Columns() { addNumberedTables(sandbox); }

    Sandbox sandbox;
};

TEST_F(Columns, OfTheShellsTables) {
    const auto& error = found(ErrMsgTableManager::Get()->getErrMsgItemByID(1));
    EXPECT_EQ(cells(error.id, error.msg), columns(1, 2));

    const auto& role = found(PlatformRoleTableManager::Get()->getPlatformRoleByID(1));
    // Compares addresses: the lookup by name must lead to the very row that the lookup by id gave.
    // The name is "2" because it stands in column 2.
    EXPECT_EQ(PlatformRoleTableManager::Get()->getPlatformRoleByName("2"), &role);
    EXPECT_EQ(cells(role.id, role.name, role.attentionStatus, role.loadingFrameSeversConnection, role.rechargeMaxLimit,
                    role.bbsOpenStatus, role.showFeedBack, role.webkitOpenStatus, role.aboutSetting,
                    role.excludedAboutIds, role.excludedAnnoucementIds, role.isUsePrivateBigVersionUpdate,
                    role.isUseSDKBBS, role.openBBSUrl, role.loadinScenceMsg, role.exit2platlogout, role.shareSwitch),
              columns(1, 17));

    const auto& sound = found(SoundEffectTableManager::Get()->getSoundEffectById(1));
    EXPECT_EQ(cells(sound.id, sound.remark, sound.soundFile), columns(1, 3));

    // Read from rows() without a lookup. No found() is needed, as at() throws by itself when there
    // is no such entry.
    const auto& android = AndroidDeviceTableManager::Get()->rows().at(1);
    EXPECT_EQ(cells(android.id, android.deviceKey, android.threshold, android.threshold2, android.cfgType),
              columns(1, 5));

    // The name looked up is "3", so it is matched against the third column, `model`, and not
    // against `deviceName`, which holds "2".
    const auto& ios = found(filled<IOSDeviceTableManager>("IOSDeviceItem.txt")->getIOSDeviceItemByName("3"));
    EXPECT_EQ(cells(ios.id, ios.deviceName, ios.model, ios.cfgType), columns(1, 4));

    const auto& about = found(AboutTableManager::Get()->getAboutItemByID(1));
    EXPECT_EQ(cells(about.itemID, about.name, about.describe, about.iconPic), columns(1, 4));

    const auto& help = found(HelpTableManager::Get()->getHelpItemByID(1));
    EXPECT_EQ(cells(help.itemID, help.name, help.describe, help.iconPic), columns(1, 4));

    const auto& prompt = found(NewActivePromptTableManager::Get()->getNewActivePromptItemByID(1));
    EXPECT_EQ(cells(prompt.itemID, prompt.type, prompt.level, prompt.vlayPath, prompt.pageName, prompt.pageParam,
                    prompt.dropId),
              columns(1, 7));

    // The row is a single value here, so it is compared directly and not through cells().
    EXPECT_EQ(found(filled<ReleaseLayoutFileManager>("ReleaseLayoutFile.txt")->getRelaseLYTFileByName("1")), "1");
}

// Four booleans cannot all differ in one row, but they can over two.
TEST_F(Columns, OfTablesWithSeveralBooleans) {
    // Over the two rows, the flags read 1 1, 1 0, 0 1 and 0 0 from left to right. No two columns
    // share a pair, so any swap shows. The last number changes its sign to show that negative
    // values survive.
    sandbox.addToPackage("PushPage.txt", "header\n1 A 1 1 0 0 7\n2 B 1 0 1 0 -7\n");
    for (const auto& [name, expected] : {std::pair{"A", "1 A 1 1 0 0 7"}, {"B", "2 B 1 0 1 0 -7"}}) {
        const auto& row = found(PushPageTableManager::Get()->getPushPageByName(name));
        EXPECT_EQ(cells(row.id, row.pageName, row.pushAnim, row.waitScaleIn, row.popAnim, row.extraFlag, row.blurType),
                  expected);
    }

    // Only the middle row may answer for (2, 3). The first has the two keys the other way round,
    // which catches swapped arguments; the last repeats the keys with other switches, which shows
    // that the earlier of two equal rows is the one returned.
    sandbox.addToPackage("operations.txt", "header\n3 2 0 0 0\n2 3 1 0 1\n2 3 0 0 0\n");
    const auto& operation = found(filled<ItemOperationTableManager>("operations.txt")->getItemOperation(2, 3));
    EXPECT_EQ(cells(operation.switches), "1 0 1");
}

TEST_F(Columns, OfTheDiscipleTables) {
    const auto& hero = found(DiscipleTableManager::Get()->getDiscipleItemByID(1));
    // The rate is stored as a ten-thousandth of its cell: 8 becomes 0.0008, and the factor brings
    // it back to 8, so that it fits into the count.
    EXPECT_EQ(cells(hero.itemID, hero.name, hero.type, hero.quality, hero.potentiality, hero.initExp, hero.sellPrice,
                    hero.levelupRate * 10000, hero.skill1, hero.skill2, hero.initPhysique, hero.initStrength,
                    hero.initArmor, hero.initHealth, hero.initAttack, hero.initPhysicDefence, hero.initMagicDefence,
                    hero.spareStats, hero.yuanfens, hero.talent, hero.describe),
              columns(1, 34));
    // Column 35 is a flag and cannot show its number, so the count breaks off at 34 and goes on at
    // 36.
    EXPECT_TRUE(hero.showEnable);
    EXPECT_EQ(cells(hero.iconPic, hero.bodyPic, hero.namePic, hero.backPic, hero.battlePic, hero.soundUrl, hero.orderId,
                    hero.spare),
              columns(36, 44));
    // Pins the precision: the double holds the rate as rounded to a float, which is not the double
    // nearest to 0.0008. The check above cannot tell, since a stream prints six digits.
    EXPECT_EQ(hero.levelupRate, static_cast<double>(0.0008f));
    // None of the 44 columns ends up in this field.
    EXPECT_EQ(hero.bornSkillItemID, 0u);

    // Found by name, in column 2. Column 5 holds a pair, 5_50, where a bare number would not do.
    const auto& fate = found(YuanfenTableManager::Get()->getYuanfenItemByName("2"));
    EXPECT_EQ(cells(fate.itemID, fate.name, fate.type, fate.TriggerCondition, fate.upgrades, fate.describe),
              "1 2 3 4 5_50 6");

    // The level is looked up in column 1 and the result comes from column 2.
    EXPECT_EQ(DisciplesLevelParamManager::Get()->getParamByLevel(1), 2);

    const auto& pool = found(DisplePoolManager::Get()->getItemByID(1));
    // The pool text "2_20" contains type 20 but not type 1, which is only the row's id. The two
    // answers print as 1 and 0.
    EXPECT_EQ(cells(pool.poolStr, pool.checkDispleInPoolByType(20), pool.checkDispleInPoolByType(1)), "2_20 1 0");
}

TEST_F(Columns, OfTheDiscipleGrowthTables) {
    // The keys are columns 2 and 3, not the id in column 1. As they differ, swapped arguments
    // would find no row.
    const auto& step =
        found(filled<DiscipleEvolutionTableManager>("DiscipleEvolutionItem.txt")->getByStageAndPotential(2, 3));
    EXPECT_EQ(cells(step.itemID, step.stage, step.potential, step.spare, step.openTalent, step.consumeItemStr,
                    step.consumeSilver, step.consumeCardCount, step.consumeTreasureStr, step.addHP, step.addAttack,
                    step.addPhysicsDefence, step.addMagicDefence),
              "1 2 3 4 5 6_60 7 8 9_90 10 11 12 13");
    // The same two cells once more, now taken apart: "6_60" and "9_90" have become 6 60 and 9 90.
    EXPECT_EQ(cells(step.consumeItems, step.consumeTreasures), "6 60 9 90");

    const auto& destiny = found(filled<DestinyTableManager>("DestinyItem.txt")->getDestinyItemByID(1));
    // Columns 3 and 4 are plain numbers gathered in one list, while 5_50 is a map of attributes.
    EXPECT_EQ(cells(destiny.id, destiny.name, destiny.values, destiny.attributes, destiny.text), "1 2 3 4 5_50 6");

    const auto& star = found(filled<StarAttrTableManager>("StarAttrItem.txt")->getStarAttrItemByName("2"));
    EXPECT_EQ(cells(star.id, star.name, star.text), columns(1, 3));

    const auto& level = found(filled<StarLevelTableManager>("StarLevelItem.txt")->getStarLevelItemByLevel(1));
    // Three fields cover eight columns: the level stands in the first, and the two lists share the
    // other seven.
    EXPECT_EQ(cells(level.level, level.values, level.texts), columns(1, 8));
}

TEST_F(Columns, OfTheEquipmentTables) {
    const auto& equip = found(EquipTableManager::Get()->getEquipItemByName("2"));
    // Column 6 is a rate in ten-thousandths, like the disciples' one, and is scaled back for the
    // count.
    EXPECT_EQ(cells(equip.itemID, equip.name, equip.type, equip.quality, equip.qualityLevel,
                    equip.strengthConsumeRate * 10000, equip.suitId, equip.sellPrice, equip.attrStr, equip.spareTexts,
                    equip.describe, equip.iconPic, equip.bodyPic, equip.namePic, equip.orderId),
              columns(1, 19));
    // These three numbers do not continue the count of columns, so they are compared apart.
    EXPECT_EQ(cells(equip.spareNumbers), "20 0 200");

    EXPECT_EQ(EquipLevelParamManager::Get()->getParamByLevel(1), 2);

    // This row goes by the id 5004001 instead of 1. The lookup itself vouches for the first
    // column, and the count starts at 2.
    const auto& map = found(EquipFragmentManager::Get()->getItemByID(5004001));
    EXPECT_EQ(cells(map.pieceTarget, map.pieceConsume, map.pieceRate), columns(2, 4));

    const auto& bag = found(ExtEquipBagManager::Get()->getItemByID(1));
    EXPECT_EQ(cells(bag.type, bag.bagLimit, bag.initCount, bag.extStep, bag.costInit, bag.costStep, bag.costLimit),
              columns(1, 7));

    const auto& suit = found(filled<SuitTableManager>("SuitItem.txt")->getSuitItemByID(1));
    // `suit` gathers columns 3 to 6. The three texts after it are the raw attribute cells.
    EXPECT_EQ(cells(suit.itemID, suit.name, suit.suit, suit.addAttrStrFor2, suit.addAttrStrFor3, suit.addAttrStrFor4),
              "1 2 3 4 5 6 7_70 8_80 9_90");
    // The same attributes after parsing. They print like the raw text because the map version of
    // print() puts the underscore back.
    EXPECT_EQ(cells(suit.addAttrFor2, suit.addAttrFor3, suit.addAttrFor4), "7_70 8_80 9_90");

    EXPECT_EQ(filled<EquipEnhanceSilverTableManager>("EquipEnhanceSilver.txt")->getParamByLevel(1), 2);

    const auto& refine = found(filled<RefineDescTableManager>("RefineDescItem.txt")->getRefineDescItemByID(1));
    EXPECT_EQ(cells(refine.id, refine.value, refine.text), columns(1, 3));
}

TEST_F(Columns, OfTheTreasureAndSoulTables) {
    const auto& item = found(TreasureTableManager::Get()->getTreasureItemByID(1));
    // Nineteen fields cover 26 columns, since some of them are lists. rateValue is scaled back
    // from ten-thousandths as above.
    EXPECT_EQ(cells(item.itemID, item.name, item.describe, item.quality, item.qualityLevel, item.type,
                    item.rateValue * 10000, item.baseEatExp, item.baseAttrStr, item.spareAttrStrs, item.attrFor20Str,
                    item.attrFor40Str, item.fragmentsStr, item.iconPic, item.bodyPic, item.namePic, item.spareNumbers,
                    item.spareText, item.spareNumber),
              columns(1, 26));

    // Looked up by the pair in columns 2 and 3; the id in column 1 plays no part in the call.
    const auto& purify = found(TreasurePurifyManager::Get()->getTreasurePurifyByID(2, 3));
    EXPECT_EQ(cells(purify.id, purify.first, purify.second, purify.values), columns(1, 6));

    EXPECT_EQ(filled<TreasureLevelParamManager>("TreasureLevelParam.txt")->getParamByLevel(1), 2u);

    const auto& soul = found(DragonSoulTableManager::Get()->getDragonSoulItemById(1));
    // Columns 5 and 6 are attributes, so each needs a type and a value, 5_50 and 6_60, to be read
    // at all.
    EXPECT_EQ(cells(soul.itemID, soul.name, soul.quality, soul.qualityLevel, soul.initAttr, soul.attrGrouth,
                    soul.dynamicPic, soul.staticPic, soul.exp, soul.expFactor, soul.exchagePrice, soul.order),
              "1 2 3 4 5_50 6_60 7 8 9 10 11 12");
}

TEST_F(Columns, OfTheSkillAndFragmentTables) {
    const auto& skill = found(SkillTableManager::Get()->getSkillItemByName("2"));
    // Column 14 goes to none of these fields. The last two values must come from 15 and 16, so a
    // reader that forgot to skip one would give 14 and 15.
    EXPECT_EQ(cells(skill.itemID, skill.name, skill.quality, skill.type, skill.describe, skill.initQuantity,
                    skill.initGrowthRate, skill.iconPic, skill.bodyPic, skill.namePic, skill.duration, skill.vlayFile,
                    skill.timeLine, skill.soundUrl, skill.spare),
              columns(1, 13) + " 15 16");

    const auto& piece = found(FragmentBookTableManager::Get()->getFragmentItemByFragmentId(1));
    EXPECT_EQ(cells(piece.fragmentId, piece.name, piece.quanlity, piece.fragmentType, piece.itemType, piece.itemId,
                    piece.mergeConsumeTimes, piece.vsNpcHint, piece.vsPersonHint, piece.iconPic, piece.spare),
              columns(1, 11));
}

TEST_F(Columns, OfThePropertyAndToolTables) {
    const auto& type = found(ResPropertyTableManager::Get()->getResPropertyItemByID(1));
    EXPECT_EQ(cells(type.id, type.typeName, type.type, type.spare), columns(1, 4));

    const auto& gold = found(UserPropertyTableManager::Get()->getUserPropertyItemByID(1));
    EXPECT_EQ(cells(gold.itemID, gold.name, gold.quality, gold.describe, gold.iconPic), columns(1, 5));

    // Two managers read the same file, and both must arrive at the same row. The list holds
    // copies, so the loop does not depend on the managers' storage.
    for (const ToolItem& tool : {found(filled<ToolTableManager>("ToolItem.txt")->getToolItemByName("2")),
                                 filled<ToolsExtendTableManager>("ToolItem.txt")->rows().at(1)}) {
        EXPECT_EQ(cells(tool.itemID, tool.name, tool.describe, tool.price, tool.priceType, tool.operationType,
                        tool.jumpPage, tool.buttonString, tool.iconPic, tool.bodyPic, tool.originPrice, tool.pageID,
                        tool.buyCountLimit, tool.includeStr, tool.showInBag, tool.quality, tool.priceAddFactor,
                        tool.maxPrice, tool.buyLimitTimePerDay, tool.spareUnsigned, tool.spareSigned),
                  columns(1, 25));
    }

    // The pick is random, so it can be compared only because the numbered row is the one that can
    // come up.
    const auto& reward = found(filled<RandomRewardTableManager>("RandomRewardItem.txt")->randomReward());
    EXPECT_EQ(cells(reward.id, reward.values), columns(1, 5));
}

TEST_F(Columns, OfThePlayerTables) {
    const auto& grade = found(PlayerGradeTableManager::Get()->getGradeItemByID(1));
    EXPECT_EQ(cells(grade.ID, grade.canDiscipleNum, grade.maxPower, grade.maxVitality, grade.goldReward,
                    grade.silverReward, grade.exp, grade.levelSilverCoins),
              columns(1, 8));

    const auto& vip = found(VIPPrivilegeTableManager::Get()->getVIPPrivilegeItemByID(1));
    // Seven fields cover 15 columns, so a list that took one cell too many or too few would shift
    // whatever follows it.
    EXPECT_EQ(cells(vip.itemID, vip.name, vip.iconPic, vip.rechangeNum, vip.describeNum, vip.describe, vip.spare),
              columns(1, 15));

    const auto& data = found(VipDataTableManager::Get()->getVipDataByID(1));
    EXPECT_EQ(cells(data.id, data.name, data.values), columns(1, 4));

    // The key is the level in column 1; this table has no separate id.
    const auto& level =
        found(filled<PlayerLevelParamTableManager>("PlayerLevelParamItem.txt")->getPlayerLevelParamByLevel(1));
    EXPECT_EQ(cells(level.level, level.exp, level.battleSize), columns(1, 3));
}

TEST_F(Columns, OfTheRewardAndAdventureTables) {
    const auto& arena = found(ArenaRewardTableManager::Get()->getArenaRewardItemByID(1));
    EXPECT_EQ(cells(arena.itemID, arena.name, arena.rewardItem, arena.needScore, arena.type, arena.rankLimit,
                    arena.dayLimitTimes, arena.careerLimitTimes),
              columns(1, 8));

    const auto& fight = found(FightEndRewardTableManager::Get()->getFightEndRewardItemByID(1));
    EXPECT_EQ(cells(fight.itemID, fight.rewardCount, fight.rewardInfo), columns(1, 3));

    const auto& fortune = found(FortuneComeRewardTableManager::Get()->getFortuneComeRewardItemByID(1));
    EXPECT_EQ(cells(fortune.itemID, fortune.name, fortune.rewardGold), columns(1, 3));

    // Found by its type, which is column 3, hence the argument 3 and not 1.
    const auto& quest = found(AdventureTableManager::Get()->getAdventureItemByType(3));
    EXPECT_EQ(cells(quest.itemID, quest.name, quest.adventureType, quest.iconPic, quest.vlay, quest.spareBeforeMusic,
                    quest.musicFile, quest.spareAfterMusic),
              columns(1, 10));

    const auto& pop = found(ActivityPopTableManager::Get()->getActivityPopDataByID(1));
    // Texts and numbers alternate in the file. cells() prints the list of texts first, columns 2
    // and 4, then the list of numbers, 3 and 5, so the count looks out of order although each cell
    // is in its place.
    EXPECT_EQ(cells(pop.id, pop.texts, pop.values), "1 2 4 3 5");

    const auto& shown =
        found(filled<MainShowAdventureTableManager>("MainShowAdventureItem.txt")->getMainShowAdventureItemByID(1));
    // Lists and single values take turns here, so the unbroken count also proves where each list
    // ends.
    EXPECT_EQ(cells(shown.id, shown.texts, shown.value, shown.text, shown.values), columns(1, 9));
}

TEST_F(Columns, OfTheLeagueTables) {
    // The key is the pair of level and type, columns 1 and 2, in that order.
    const auto& league = found(LeagueLevelParamManager::Get()->getParamByLevelAndType(1, 2));
    EXPECT_EQ(cells(league.level, league.type, league.upgradeNeed, league.memberCount), columns(1, 4));

    const auto& worship = found(WorshipLevelParamManager::Get()->getParamByLevel(1));
    EXPECT_EQ(cells(worship.level, worship.power, worship.reputation, worship.silver), columns(1, 4));

    const auto& cabin = found(filled<CabinTableManager>("CabinItem.txt")->getCabinById(1));
    EXPECT_EQ(cells(cabin.id, cabin.name, cabin.value, cabin.texts, cabin.values), columns(1, 7));

    // Cabin and position are columns 2 and 3; the seat's own id in column 1 is not asked for.
    const auto& seat =
        found(filled<CabinSeatTableManager>("CabinSeatItem.txt")->getCabinSeatByCabinIdAndPosition(2, 3));
    // The last two columns hold lists within a cell. Each is split into its elements, 8 and 80 as
    // numbers, 9 and 90 as texts, so these follow the plain count up to 7.
    EXPECT_EQ(cells(seat.id, seat.cabinId, seat.position, seat.texts, seat.values, seat.numberList, seat.textList),
              columns(1, 7) + " 8 80 9 90");
}

}  // namespace
