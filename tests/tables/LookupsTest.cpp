/*
 * Loads a few hand-written rows into the game's table managers and checks what their lookups
 * return for missing, repeated, malformed and out-of-range input. Most tests go through the
 * fixture's table(), which writes the rows to a sandboxed file, has the manager read it with init,
 * and returns the manager. Managers are reached through a static accessor, so a lookup that draws
 * on a second table finds the rows loaded there earlier in the same test. Loading a manager again
 * replaces its rows.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "core/JsonReading.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"
#include "tables/AnnouncementTable.h"
#include "tables/DeviceTables.h"
#include "tables/DiscipleTables.h"
#include "tables/DragonSoulTable.h"
#include "tables/EquipTables.h"
#include "tables/FragmentBookTable.h"
#include "tables/LeagueTables.h"
#include "tables/NewActivePromptTable.h"
#include "tables/PlayerTables.h"
#include "tables/RestrictedWord.h"
#include "tables/ShortMessage.h"
#include "tables/SkillTable.h"
#include "tables/Teardown.h"
#include "tables/ToolTables.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Pair;

namespace {

// Each zero brings its own leading space, so zeros(2) can follow an id directly, while a cell
// placed after it needs a space of its own.
std::string zeros(int count) { return count == 0 ? "" : " 0" + zeros(count - 1); }

class Lookups : public testing::Test {
protected:
    /// The manager, holding these rows.
    template <class Manager>
    Manager& table(const std::string& rows) {
        sandbox.addToPackage("rows.txt", "header\n" + rows);
        Manager::Get()->init("rows.txt");
        return *Manager::Get();
    }

    Sandbox sandbox;
};

// The tighter limit wins whatever the file order: 1.5 fits the second row and gives 2, 1.6 is past
// it and gives 3, and 2.1 is past both. When no row fits, the answer is 1.
TEST_F(Lookups, TheDeviceClassComesFromTheFirstRowThatReachesTheThreshold) {
    auto& devices = table<AndroidDeviceTableManager>("2 4 2.0 0 3\n1 4 1.5 0 2\n");
    EXPECT_EQ(devices.getAndroidCfgType(4, 1.5f, 0.5f), 2);
    EXPECT_EQ(devices.getAndroidCfgType(4, 1.6f, 1), 3);
    EXPECT_EQ(devices.getAndroidCfgType(4, 2.1f, 1), 1);
    EXPECT_EQ(devices.getAndroidCfgType(4, 1.5f, 0.4f), 1);
    EXPECT_EQ(devices.getAndroidCfgType(8, 1.5f, 1), 1);
}

TEST_F(Lookups, PromptsAreSelectedByLevelAndType) {
    auto& prompts = table<NewActivePromptTableManager>("1 1 10\n2 2 10\n3 1 20\n4 1 10\n");
    EXPECT_THAT(prompts.getNewAcrivePromptItemByLevel(10, 1), ElementsAre(Key(1u), Key(4u)));
    EXPECT_THAT(prompts.getNewAcrivePromptItemByDropId(99, 2), ElementsAre(Key(2u)));
}

TEST_F(Lookups, RandomPicksComeFromTheIdsInFileOrder) {
    EXPECT_EQ(table<SkillTableManager>("").getRandomSkillId(), 0u);

    // Three rows are kept, so the picks range over the first three lines.
    auto& skills = table<SkillTableManager>("30\n10\n30\n20\n");
    std::set<unsigned> picked;
    for (int draw = 0; draw < 200; ++draw) picked.insert(skills.getRandomSkillId());
    EXPECT_THAT(picked, ElementsAre(10u, 30u));
}

TEST_F(Lookups, ADiscipleDescribesTheFatesThatExist) {
    // The fifth cell becomes pairs ordered by type: 10 with 30, then 12 with 50. The second 12
    // does not replace the first, and a 7 without a value is dropped, which leaves fate 2 with no
    // pairs.
    auto& fates = table<YuanfenTableManager>("1 a 0 x 12_50,10_30,12_1,7 one\n2 b 0 x 7 two\n3 c 0 x\n");
    const YuanfenItem& first = *fates.getYuanfenItemByID(1);
    EXPECT_EQ(first.getUpgradeAttrSize(), 2u);
    EXPECT_EQ(first.getUpgradeAttrTypeByIndex(0), 10u);
    EXPECT_EQ(first.getUpgradeAttrValByIndex(1), 50u);
    EXPECT_EQ(first.getUpgradeAttrTypeByIndex(2) + first.getUpgradeAttrValByIndex(2), 0u);
    EXPECT_EQ(fates.getYuanfenItemByID(2)->getUpgradeAttrSize(), 0u);

    // Six fate ids follow the 20 zeros: 2, 0, 9, 0, 0, 1. Of these only 2 and 1 have a row above,
    // and their texts come out in cell order.
    auto& disciples = table<DiscipleTableManager>("7" + zeros(20) + " 2 0 9 0 0 1\n");
    EXPECT_EQ(disciples.getYuanfenDescribe(7), "two\none\n");
    EXPECT_EQ(disciples.getYuanfenDescribe(8), "");
}

// The flag sits behind 33 zeros. Row 2 stops after its id and is not counted; a total carried over
// from the first load would spoil the second result.
TEST_F(Lookups, TheHandbookIsCountedAgainAfterInit) {
    const std::string shown = zeros(33) + " 1\n";
    EXPECT_EQ(table<DiscipleTableManager>("1" + shown + "2\n3" + shown).getHandBookShownTotalNum(), 2);
    EXPECT_EQ(table<DiscipleTableManager>("1" + shown).getHandBookShownTotalNum(), 1);
}

TEST_F(Lookups, LevelParametersTreatMissingLevelsAsZero) {
    // A total adds the levels below the one asked for and leaves out level 0: level 4 gives 10 + 0
    // + 30 = 40, and a level past the table gives 10 + 30 + 40 = 80. The row of level 0 still
    // counts in getTotalNum.
    auto& levels = table<DisciplesLevelParamManager>("0 1000\n1 10\n3 30\n4 40\n");
    EXPECT_EQ(levels.getParamByLevel(2), 0);
    EXPECT_EQ(levels.getTotalParamByLevel(1), 0u);
    EXPECT_EQ(levels.getTotalParamByLevel(4), 40u);
    EXPECT_EQ(levels.getTotalParamByLevel(UINT_MAX), 80u);
    EXPECT_EQ(levels.getTotalNum(), 4u);

    // Three levels share a row: 1 and 3 use row 1, 4 starts row 2, and 7 would need a third row,
    // so it gets 0.
    auto& equips = table<EquipLevelParamManager>("1 1.5\n2 2.5\n");
    for (const auto& [level, param] : {std::pair{0, 0.0f}, {1, 1.5f}, {3, 1.5f}, {4, 2.5f}, {7, 0.0f}}) {
        EXPECT_EQ(equips.getParamByLevel(level), param) << level;
    }
}

TEST_F(Lookups, AForgingMapListsWhatItNeedsBesidesItself) {
    // The equipment must be loaded before a requirement is asked for, since ids 1 and 2 in the
    // map's cell are turned into these names.
    table<EquipTableManager>("1 Iron\n2 Jade\n");
    auto& maps = table<EquipFragmentManager>(
        "5004000 x 5_1_3,6_5004000_1,5_2_12\n5006999 x 6_5006999_1\n5007000 x 5_1_1\n5003999 x 5_1_1\n");
    EXPECT_EQ(maps.getRequirementByItemID(5004000), "Iron*3,Jade*12");
    EXPECT_EQ(maps.getRequirementByItemID(5004000, true), "\nIron*\n3,\nJade*\n12");
    EXPECT_NE(maps.getItemByID(5006999), nullptr);
    // Row 5006999 lists nothing but itself, so no text is left. The other two ids lie just outside
    // 5004000 to 5006999 and get no text although their rows ask for Iron.
    for (const unsigned id : {5006999, 5007000, 5003999}) EXPECT_EQ(maps.getRequirementByItemID(id), "") << id;
}

TEST_F(Lookups, ASuitEndsAtItsFirstEmptyPlace) {
    auto& suits = table<SuitTableManager>("1 a 5 6 7 8\n2 b 5 0 7 8\n3 c 0 6 7 8\n");
    for (const auto& [id, pieces] : {std::pair{1, 4u}, {2, 1u}, {3, 0u}, {4, 0u}}) {
        EXPECT_EQ(suits.getSuitNumByID(id), pieces) << id;
    }
}

TEST_F(Lookups, DragonSoulsHaveSignedIdsAndWholeAttributePairs) {
    // Row 10 ends in 0 and is left out of the exchange list, which joins the other ids in
    // ascending order. 1_2_3 is no pair and yields nothing; in 4_-5,4_6 the first value for 4
    // stays.
    auto& souls = table<DragonSoulTableManager>(
        "30 a 0 0 1_2_3 4_-5,4_6 x x 0 0 5\n10 b 0 0 x x x x 0 0 0\n-20 c 0 0 x x x x 0 0 7\n");
    EXPECT_EQ(souls.getCanExchageItemIds(), "-20_30");
    EXPECT_EQ(souls.getDragonSoulItemById(-20)->name, "c");
    EXPECT_THAT(souls.getDragonSoulItemById(30)->initAttr, testing::IsEmpty());
    EXPECT_THAT(souls.getDragonSoulItemById(30)->attrGrouth, ElementsAre(Pair(4, -5)));
}

TEST_F(Lookups, EveryFragmentRowJoinsItsOwnBook) {
    // Fragment id 1 occurs in two books: the lookup by id gives the first row, a, yet c still
    // lands in its own book. Row d repeats an id within one book, which therefore keeps two
    // fragments.
    auto& books = table<FragmentBookTableManager>("1 a 0 0 5 100\n2 b 0 0 5 100\n1 c 0 0 4 200\n2 d 0 0 5 100\n");
    EXPECT_EQ(books.getFragmentItemByFragmentId(1)->name, "a");
    EXPECT_EQ(books.getFragmentBookTableByTypeAndItemId(5, 100)->getFragmentBookItemSize(), 2u);
    EXPECT_EQ(books.getFragmentBookTableByTypeAndItemId(4, 200)->fragments.at(1)->name, "c");
    EXPECT_EQ(books.getFragmentBookTableByTypeAndItemId(5, 200), nullptr);
    EXPECT_EQ(books.getFragmentBookTableByTypeAndItemId(6, 100), nullptr);
    EXPECT_EQ(table<FragmentBookTableManager>("").getFragmentBookTableItemListByItemType(5), nullptr);
}

TEST_F(Lookups, AToolsDailyLimitComplainsAboutABadList) {
    // Static, so that the sink can use it without a capture and it outlives the test, which does
    // not take the sink back.
    static std::string toast;
    setShortMessageSink([](const std::string& text) { toast = text; });
    // Underscores and the comma both separate, giving one limit for each level from 0 to 13. Apart
    // from the -1 at 12, each limit equals its level, so a shift by one would show.
    const std::string fourteen = "0_1_2_3_4_5_6,7_8_9_10_11_-1_13";
    const struct {
        std::string cell;
        int level;
        int limit;
        std::string toast;
    } cases[] = {
        {fourteen, 13, 13, ""},
        {fourteen, 14, -1, ""},
        {fourteen, -1, -1, ""},
        {fourteen, 12, -1, "error : limit <0"},
        {"5", 0, -1, "error : buy limit is not correspond to the vip level"},
        {"", 0, -1, "error : buy limit is not correspond to the vip level"},
    };
    for (const auto& expected : cases) {
        toast.clear();
        const ToolItem* tool = table<ToolTableManager>("1" + zeros(17) + " " + expected.cell).getToolItemByID(1);
        EXPECT_EQ(tool->getLimitPerDayByVipLevel(expected.level), expected.limit) << expected.level;
        EXPECT_EQ(toast, expected.toast) << expected.level;
    }
}

TEST_F(Lookups, ToolsAreAddedRenamedAndRemoved) {
    auto& tools = *ToolTableManager::Get();
    // The second tool has the same id, so it only renames the stored one: "new" is then found with
    // price 5, not 6.
    for (const auto& [name, price] : {std::pair{"old", 5u}, {"new", 6u}}) {
        auto tool = std::make_unique<ToolItem>();
        tool->itemID = 3;
        tool->name = name;
        tool->price = price;
        tools.updateToolItemInfo(std::move(tool));
    }
    tools.updateToolItemInfo(nullptr);
    EXPECT_EQ(tools.getToolItemByName("new")->price, 5u);
    EXPECT_EQ(tools.getRandomToolId(), 3u);
    tools.removeToolItemInfoById(3);
    EXPECT_EQ(tools.getRandomToolId(), 0u);
}

TEST_F(Lookups, ABadGoodsTextCostsOnlyItsOwnTool) {
    const std::string upToGoods = zeros(12) + " ";
    auto& tools =
        table<ToolTableManager>("1" + upToGoods + "7_1_1,\n2" + upToGoods + "7_1_1,7_2_9\n3" + upToGoods + "none");
    // Capture starts after the load, so the text checked comes from initIncludeOther. The trailing
    // comma costs tool 1 its whole list, even the complete 7_1_1, while tool 2 is still filled in.
    LogCapture log;
    tools.initIncludeOther();
    EXPECT_THAT(log.text(), HasSubstr("Tool includeOther string is not match the right fromat! id:1"));
    EXPECT_TRUE(tools.getToolItemByID(1)->includeOther.empty());
    EXPECT_EQ(tools.getToolItemByID(2)->includeOther.at(2).count, 9u);
    EXPECT_TRUE(tools.getToolItemByID(3)->includeOther.empty());
}

TEST_F(Lookups, PlayerLevelsConsumeExperienceInOrder) {
    // Each level's need is taken off in turn: 350 - 100 - 200 leaves 50, too little for level 3,
    // and 700 - 600 leaves 100 beyond the last level.
    auto& levels = table<PlayerLevelParamTableManager>("1 100 1\n2 200 3\n3 300 3\n");
    for (const auto& [total, left] : {std::pair{99, 99u}, {100, 0u}, {350, 50u}, {700, 100u}}) {
        EXPECT_EQ(levels.getCurExp(0, total), left) << total;
    }
    EXPECT_EQ(levels.getNeedPlayerLevelForBattleEnableSize(2), 2u);
    EXPECT_EQ(levels.getNeedPlayerLevelForBattleEnableSize(4), 999999u);
}

TEST_F(Lookups, LeagueLevelsKeepDuplicatesInFileOrder) {
    auto& levels = table<LeagueLevelParamManager>("2 1 -5\n2 1 6\n");
    EXPECT_EQ(levels.getTotalNum(), 2u);
    EXPECT_EQ(levels.getParamByLevelAndType(2, 1)->upgradeNeed, -5);
    EXPECT_EQ(levels.getParamByLevelAndType(2, 2), nullptr);
}

TEST_F(Lookups, AMissingListCellDoesNotEndTheTable) {
    auto& seats = table<CabinSeatTableManager>("1 1 1\n2 1 2 a b 0 0 ,x ;\n");
    EXPECT_EQ(seats.getCabinSeatByCabinIdAndPosition(1, 1)->texts[0], "none");
    EXPECT_THAT(seats.getCabinSeatByCabinIdAndPosition(1, 2)->numberList, ElementsAre(0u, 0u));
}

TEST(Announcements, AreReadFromJsonWhateverItHolds) {
    auto& store = *AnnouncementTableManager::getInstance();
    // The first object gives its fields distinct values, so that two swapped fields would show.
    // The second repeats id 1 and changes nothing. In the third, an id and a title of the wrong
    // JSON type become 0 and empty, 4000000000 is cut to INT_MAX, and -1 becomes 0 in an unsigned
    // field.
    const auto list = json::parse(R"([
        {"AnnouncementId": 1, "idName": "2", "Title": "3", "StartTime": 4, "EndTime": 5, "timeMsg": "6", "Msg": "7",
         "IsHaveButton": 8, "ButtonText": "9", "ButtonGoPage": "10", "ButtonType": -11, "AdventureId": 12,
         "changeOrPush": 13, "picPath": "14", "severDelayTime": 15, "orderNo": -16},
        {"AnnouncementId": 1, "Title": "second"},
        {"AnnouncementId": "2", "Title": 3, "Msg": "kept", "EndTime": 4000000000, "AdventureId": -1},
        "no object"])");
    for (const auto& object : *list) store.readline(object);
    ASSERT_THAT(store.rows(), ElementsAre(Key(0u), Key(1u)));

    const AnnouncementItem& whole = *store.getAnnouncementItemById(1);
    EXPECT_THAT((std::vector{whole.idName, whole.title, whole.timeMsg, whole.msg, whole.buttonText, whole.buttonGoPage,
                             whole.picPath}),
                ElementsAre("2", "3", "6", "7", "9", "10", "14"));
    EXPECT_THAT((std::vector<long>{whole.startTime, whole.endTime, whole.isHaveButton, whole.btnType, whole.adventureId,
                                   whole.changeOrPush, whole.severDelayTime, whole.orderNo}),
                ElementsAre(4, 5, 8, -11, 12, 13, 15, -16));

    const AnnouncementItem& odd = *store.getAnnouncementItemById(0);
    EXPECT_EQ(std::tie(odd.title, odd.msg, odd.endTime, odd.adventureId), std::tuple("", "kept", INT_MAX, 0u));

    store.clearAnnouncementItem();
    EXPECT_EQ(store.getAnnouncementItemById(1), nullptr);
}

TEST_F(Lookups, RestrictedWordsAreFoundWithGapsButNotInThemselves) {
    sandbox.addToPackage("restrict.dlt", "id word\n1 AB\n2 zz\n9999 坏人\n10000 off\n5\n");
    const RestrictedWord& words = *RestrictedWord::getInstance();
    // A word's letters must appear in order, with gaps allowed: AxB is refused, BA9 passes, and a
    // single z does not match zz. Row 10000 does not bar its word in names or chat, while row 9999
    // does. isSecretOK accepts AxB but refuses a space, so it does not go by the listed words.
    const struct {
        const char* text;
        bool name, chat, secret;
    } cases[] = {
        {"", true, true, true},          {"BA9", true, true, true},   {"AxB", false, false, true},
        {"z", true, true, true},         {"zaz", false, false, true}, {"off.", true, true, false},
        {"a b", false, true, false},     {"a_b", false, true, false}, {"好人", true, true, false},
        {"坏的人", false, false, false},
    };
    for (const auto& [text, name, chat, secret] : cases) {
        EXPECT_EQ(words.isStringOK(text), name) << text;
        EXPECT_EQ(words.isChatWorldStringOK(text), chat) << text;
        EXPECT_EQ(words.isSecretOK(text), secret) << text;
    }
}

TEST_F(Lookups, TheTeardownEndsItsTablesAndSparesTheOthers) {
    const engine::Weak<EquipItem> equip = table<EquipTableManager>("1\n").getEquipItemByID(1);
    const engine::Weak<DragonSoulItem> soul = table<DragonSoulTableManager>("1\n").getDragonSoulItemById(1);
    LogCapture log;
    // Managers read their file on first use, and a missing file is logged. The sandbox was given
    // only rows.txt, so a manager created here just to be deleted would leave a message.
    freeDataTables();
    EXPECT_FALSE(equip);
    EXPECT_TRUE(soul);
    EXPECT_EQ(log.text(), "") << "no table is read just to be deleted";
}

}  // namespace
