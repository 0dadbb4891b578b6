/*
 * Checks what scripts see of the data tables, by filling files in which a field normally holds the
 * number of its column. Reading a row through its script names then shows at once whether a name
 * is tied to the wrong column. The constructor writes those files before Lua asks for a table, and
 * leaves the disciple manager and its first row in globals that most tests use. Later tests write
 * to rows, free the tables under them and resolve goods from short texts.
 */
#include <gmock/gmock.h>

#include "core/JsonReading.h"
#include "engine/lua/Box.h"
#include "script/ScriptApi.h"
#include "support/LuaSession.h"
#include "support/NumberedTables.h"
#include "support/Sandbox.h"
#include "tables/AnnouncementTable.h"
#include "tables/DiscipleGrowthTables.h"
#include "tables/EquipTables.h"
#include "tables/Teardown.h"
#include "tables/ToolTables.h"

#include <lua.hpp>

using testing::HasSubstr;

namespace {

/// `misread(row, names)` lists the fields that do not hold the number of their column. The names stand in column
/// order: "-" skips a column, "name*3" is an array, and "name=text" expects that text and "+name=text" has no column.
constexpr char kMisread[] = R"(
    function misread(row, names)
        local wrong, column = {}, 0
        local function check(name, value, expected)
            if tostring(value) ~= tostring(expected) then wrong[#wrong + 1] = name .. ' is ' .. tostring(value) end
        end
        for extra, name, mark, rest in names:gmatch('(%+?)([%w-]+)([*=]?)(%S*)') do
            for index = 0, mark == '*' and rest - 1 or 0 do
                if extra == '' then column = column + 1 end
                if name ~= '-' then
                    check(name, mark == '*' and row[name][index] or row[name], mark == '=' and rest or column)
                end
            end
        end
        return table.concat(wrong, ', ')
    end)";

class TablesApi : public testing::Test {
protected:
    // The files must exist before getInstance() is first called, because `hero` is read from them
    // straight away.
    TablesApi() {
        addNumberedTables(sandbox);
        lua.run(R"(disciples = DiscipleTableManager:getInstance()
                   hero = disciples:getDiscipleItemByID(1))");
    }

    /// Scripts cannot reach a table that has no file, so it is filled and handed to them here.
    template <class Manager>
    void lend(const char* global, const char* file) {
        // The table is filled before Lua sees it. lua_setglobal() takes the pushed value off the
        // stack again, so repeated calls leave nothing behind.
        Manager::Get()->init(file);
        engine::lua::pushBorrowed(lua.state(), Manager::Get());
        lua_setglobal(lua.state(), global);
    }

    // The sandbox is built before the Lua state and outlives it.
    Sandbox sandbox;
    LuaSession lua{tolua_Gamelua_open};
};

TEST_F(TablesApi, EveryRowIsReadByItsScriptNames) {
    lend<DiscipleEvolutionTableManager>("evolutions", "DiscipleEvolutionItem.txt");
    lend<SuitTableManager>("suits", "SuitItem.txt");
    lend<ToolTableManager>("tools", "ToolItem.txt");
    // This row is read from JSON, with names and mixed types in place of columns, so its values
    // are numbered by hand in the order that the list below expects.
    AnnouncementTableManager::Get()->readline(*json::parse(R"(
        {"AnnouncementId": 1, "idName": "2", "Title": "3", "StartTime": 4, "EndTime": 5, "timeMsg": "6", "Msg": "7",
         "IsHaveButton": 8, "ButtonText": "9", "ButtonGoPage": "10", "ButtonType": 11, "AdventureId": 12,
         "changeOrPush": 13})"));
    // Defining the function once is enough, since it is a global of the same Lua state.
    lua.run(kMisread);

    // Builds the Lua text that fetches a row from a manager's shared instance.
    const auto of = [](const std::string& manager, const char* lookup) { return manager + ":getInstance():" + lookup; };
    // A rate is written in ten-thousandths: levelupRate is column 8, so it reads 8 / 10000 =
    // 0.0008, shown with the error of a 32-bit float. Where the text is like 6_60, the first
    // number is again the column. The arguments of a lookup have to match the row too: stage 2 and
    // potential 3 are the values of columns 2 and 3. When a column is added to a table, the names
    // after it must move along, or a "-" must take its place.
    const std::pair<std::string, const char*> rows[] = {
        {"hero",
         "itemID name type quality potentiality initExp sellPrice levelupRate=0.0007999999797903 skill1 skill2 "
         "initPhysique initStrength initArmor initHealth initAttack initPhysicDefence initMagicDefence -*4 yuanfens*6 "
         "talent*6 describe showEnable=true iconPic bodyPic namePic backPic battlePic soundUrl orderId "
         "+bornSkillItemID=0"},
        {of("YuanfenTableManager", "getYuanfenItemByID(1)"), "itemID name type TriggerCondition - describe"},
        {"evolutions:getByStageAndPotential(2, 3)",
         "itemID stage potential - openTalent consumeItemStr=6_60 consumeSilver consumeCardCount "
         "consumeTreasureStr=9_90 addHP addAttack addPhysicsDefence addMagicDefence"},
        {of("PlatformRoleTableManager", "getPlatformRoleByName('2')"),
         "id name attentionStatus loadingFrameSeversConnection rechargeMaxLimit bbsOpenStatus showFeedBack "
         "webkitOpenStatus aboutSetting excludedAboutIds excludedAnnoucementIds isUsePrivateBigVersionUpdate "
         "isUseSDKBBS openBBSUrl loadinScenceMsg exit2platlogout shareSwitch"},
        {of("TreasureTableManager", "getTreasureItemByID(1)"),
         "itemID name describe quality qualityLevel type - baseEatExp baseAttrStr -*2 attrFor20Str attrFor40Str "
         "fragmentsStr iconPic bodyPic namePic"},
        {"suits:getSuitItemByID(1)", "itemID - suit*4 addAttrStrFor2=7_70 addAttrStrFor3=8_80 addAttrStrFor4=9_90"},
        {of("EquipTableManager", "getEquipItemByID(1)"),
         "itemID name type quality qualityLevel strengthConsumeRate=0.00060000002849847 suitId sellPrice attrStr -*5 "
         "describe iconPic bodyPic namePic orderId"},
        {of("EquipFragmentManager", "getItemByID(5004001)"), "itemID=5004001 pieceTarget pieceConsume pieceRate"},
        {of("ExtEquipBagManager", "getItemByID(1)"), "type bagLimit initCount extStep costInit costStep costLimit"},
        {of("SkillTableManager", "getSkillItemByID(1)"),
         "itemID name quality type describe initQuantity initGrowthRate iconPic bodyPic namePic duration vlayFile "
         "timeLine - soundUrl"},
        {of("FragmentBookTableManager", "getFragmentItemByFragmentId(1)"),
         "fragmentId name quanlity fragmentType itemType itemId mergeConsumeTimes vsNpcHint vsPersonHint iconPic"},
        {of("ToolTableManager", "getToolItemByID(1)"),
         "itemID name describe price priceType operationType jumpPage buttonString iconPic bodyPic originPrice pageID "
         "buyCountLimit includeStr showInBag quality priceAddFactor maxPrice buyLimitTimePerDay +namePic= +isStone=0"},
        {of("HelpTableManager", "getHelpItemByID(1)"), "itemID name describe iconPic"},
        {of("AboutTableManager", "getAboutItemByID(1)"), "itemID name describe iconPic"},
        {of("VIPPrivilegeTableManager", "getVIPPrivilegeDescribeItemByID(1, 5)"),
         "itemID name iconPic rechangeNum describeNum describe*9"},
        {of("AdventureTableManager", "getAdventureItemByID(1)"), "itemID name adventureType iconPic vlay"},
        {of("PlayerGradeTableManager", "getGradeItemByID(1)"),
         "ID canDiscipleNum maxPower maxVitality goldReward silverReward exp levelSilverCoins"},
        {of("AnnouncementTableManager", "getAnnouncementItemById(1)"),
         "itemId idName title startTime endTime timeMsg msg isHaveButton buttonText buttonGoPage btnType adventureId "
         "changeOrPush"},
        {of("UserPropertyTableManager", "getUserPropertyItemByID(1)"), "itemID name quality=nil describe iconPic"},
        {of("NewActivePromptTableManager", "getNewActivePromptItemByID(1)"),
         "itemID type level vlayPath pageName pageParam dropId"},
        {of("ArenaRewardTableManager", "getArenaRewardItemByID(1)"),
         "itemID name rewardItem needScore type rankLimit dayLimitTimes careerLimitTimes +title="},
        {of("FightEndRewardTableManager", "getFightEndRewardItemByID(1)"), "itemID rewardCount rewardInfo"},
        {of("FortuneComeRewardTableManager", "getFortuneComeRewardItemByID(1)"), "itemID name rewardGold"},
        {of("LeagueLevelParamManager", "getParamByLevelAndType(1, 2)"), "level type upgradeNeed memberCount"},
        {of("WorshipLevelParamManager", "getParamByLevel(1)"), "level power reputation silver"},
        {of("DragonSoulTableManager", "getDragonSoulItemById(1)"),
         "itemID name quality qualityLevel -*2 dynamicPic staticPic exp expFactor exchagePrice order"},
    };
    for (const auto& [row, names] : rows) EXPECT_EQ(lua.run("misread((" + row + "), '" + names + "')"), "") << row;

    // These two lookups give a plain number and not a row, so misread() cannot be used on them.
    EXPECT_EQ(lua.run(of("DisciplesLevelParamManager", "getParamByLevel(1)")), "2");
    EXPECT_EQ(lua.run(of("EquipLevelParamManager", "getParamByLevel(3)")), "2");
}

TEST_F(TablesApi, CallsGiveTheirResultsAndEchoes) {
    // The first line is a header; the word to refuse stands in the second column of the next line.
    sandbox.addToPackage("restrict.dlt", "header\n1 bad\n");
    // Some results need a word. select('#') counts what came back, so 1 shows that this lookup
    // does not echo its argument. Column index 3 gives 4 because indexes start at 0 and the
    // columns are numbered from 1. The tool table is empty here as nothing has filled it, unlike
    // in the test above. 'b.a.d' is refused although dots split the word, and 500 becomes 5.0% as
    // the value counts hundredths of a percent.
    const std::pair<const char*, const char*> calls[] = {
        {"disciples:getDiscipleItemByName('nobody')", "nil, nobody"},
        {"disciples:getDiscipleItemByName('2') == hero, disciples:getTotalNum()", "true, 1"},
        {"select('#', PlatformRoleTableManager:getInstance():getPlatformRoleByName('2'))", "1"},
        {"YuanfenTableManager:getInstance():getYuanfenItemByID(1):getUpgradeAttrValByIndex(0)", "50"},
        {"EquipFragmentManager:getInstance():getRequirementByItemID(5004001)", "GOODS_TYPE Not Exists *0"},
        {"FragmentBookTableManager:getInstance():getFragmentBookTableByTypeAndItemId(5, 6):getFragmentBookItemSize()",
         "1"},
        {"tolua.type(FragmentBookTableManager:getInstance():getFragmentItemByFragmentId(1))",
         "FragmentBookTable::FragmentItem"},
        {"ToolTableManager:getInstance():getTotalNum(), SuitTableManager.getInstance", "0, nil"},
        {"SkillItem.TYPE_BUFF_POWER, SkillItem.QUALITY_BAD", "6, 4"},
        {"NewActivePromptTableManager:getInstance():init('Help.txt')", "Help.txt"},
        {"TableReaderManager:getInstance():getTableReader('Help.txt'):getDataIndex(1, 3)", "4"},
        {"TableReaderManager:getInstance():getTableReader('Help.txt'):getDataInRow(9)", "nil"},
        {"RestrictedWord:getInstance():isChatWorldStringOK('b.a.d')", "false, b.a.d"},
        {"ResManager:attrToString(21), ResManager:attrToString(21, 500)", "@HitRate, @HitRate+5.0%"},
    };
    for (const auto& [call, results] : calls) EXPECT_EQ(lua.run(call), results) << call;
}

TEST_F(TablesApi, AWriteChangesTheSharedRowAndSomeFieldsRoundIt) {
    // The row objects stay in globals so that the checks below can read the same ones again.
    lua.run(R"(
        equip = EquipTableManager:getInstance():getEquipItemByID(1)
        skill = SkillTableManager:getInstance():getSkillItemByID(1)
        soul = DragonSoulTableManager:getInstance():getDragonSoulItemById(1)
        equip.name, equip.strengthConsumeRate = 'Axe', 2.9
        hero.levelupRate, hero.talent[5], skill.initGrowthRate = 1.75, 9, 0.1
        soul.initAttr = soul.attrGrouth)");
    // The native manager sees the new name, so the script was given the row itself and not a copy.
    EXPECT_EQ(EquipTableManager::Get()->getEquipItemByID(1)->name, "Axe");
    // strengthConsumeRate goes from 2.9 to 2 and levelupRate from 1.75 to 1, so both lose their
    // fractions on writing, although they can be read as fractions. initGrowthRate keeps its
    // fraction, and 0.1 comes back as the nearest 32-bit float.
    EXPECT_EQ(lua.run("equip.strengthConsumeRate, hero.levelupRate, hero.talent[5], skill.initGrowthRate"),
              "2, 1, 9, 0.10000000149012");
    EXPECT_EQ(lua.run("tolua.type(soul.initAttr)"), "std::map<int,int>");
    // yuanfens has six elements, 0 to 5, and describe has nine, 0 to 8, so both calls use the
    // first index past the end. Writing and reading are refused alike.
    EXPECT_THAT(lua.errorOf("hero.yuanfens[6] = 1"), HasSubstr("array indexing out of range."));
    EXPECT_THAT(lua.errorOf("return VIPPrivilegeTableManager:getInstance():getVIPPrivilegeItemByID(1).describe[9]"),
                HasSubstr("array indexing out of range."));
}

TEST_F(TablesApi, ARowThatHasOutlivedItsTableRaisesAnError) {
    // The three values depend on different owners: `shared` on the common dragon soul table, `own`
    // on a manager that no variable holds, and `talents` on an array inside the disciple row.
    lua.run(R"(
        shared = DragonSoulTableManager:getInstance():getDragonSoulItemById(1)
        own = DragonSoulTableManager:new_local():getDragonSoulItemById(1)
        talents = hero.talent)");
    // The collection ends the manager made by new_local(), and freeDataTables() then ends the
    // disciple table. Both must happen before the checks below.
    lua.collectGarbage();
    freeDataTables();
    // An element of an array fails like a field does, so the array does not keep its row alive.
    for (const char* use : {"own.name", "hero.name", "talents[0]", "disciples:getTotalNum()"}) {
        EXPECT_THAT(lua.errorOf(std::string("return ") + use), HasSubstr("invalid 'self'")) << use;
    }
    // The common dragon soul row is still there after freeDataTables(). The old `disciples` is
    // dead, but asking for the instance again gives a table with its rows.
    EXPECT_EQ(lua.run("shared.name, DiscipleTableManager:getInstance():getDiscipleItemByID(1).name"), "2, 2");
}

TEST_F(TablesApi, GoodsHaveTheirScriptNames) {
    // Index 1 picks the second entry, 5_1_30, which reads as type 5, item 1 and count 30. The call
    // also echoes the whole text, which lands in `text`.
    lua.run(R"(
        goods = ResManager:getInstance()
        second, text = goods:getResInfoListByResBagStrByIndex('4_1_1,5_1_30', 1)
        shared = goods:getResInfoByTypeAndId(4, 1, 7))");
    EXPECT_EQ(lua.run("second.id, second.type, second.itemId, second.count, text"), "2, 5, 1, 30, 4_1_1,5_1_30");
    // Type 5 is looked up among the equipment: its name is column 2, its description 15, its icon
    // 16 and its quality 4.
    EXPECT_EQ(lua.run("second.name, second.describe, second.icon, second.quality, second.typeName"), "2, 15, 16, 4, ");
    // A list of one entry has no index 1, which gives nil and not an error.
    EXPECT_EQ(lua.run("goods:getResInfoListByResBagStrByIndex('4_1_1', 1)"), "nil, 4_1_1");
    // getResInfoByTypeAndId() hands out one object again and again. The second call has
    // overwritten what `shared` held, so its item is now 2. A script that needs both results must
    // read the first before it asks for the second.
    EXPECT_EQ(lua.run("shared == goods:getResInfoByTypeAndId(5, 2, 8), shared.itemId, shared.id"), "true, 2, 0");
    // Changing the type alone does not look the goods up again; setResInfo() does. The icon then
    // goes from 16, the equipment's column, to 15, the icon column of a treasure.
    EXPECT_EQ(lua.run("second.type = 4; goods:setResInfo(second); return second.icon"), "15");
}

}  // namespace
