/*
 * Reads one text as every table listed here, then cell by cell, as a list of banned words and as a
 * goods text. The input rarely makes sense to a reader, so the checks are about relations that
 * hold for any text: rows against line feeds, one word rule against the other, a list against its
 * count.
 */
#include "fuzz/FuzzTarget.h"
#include "tables/AdventureTables.h"
#include "tables/DeviceTables.h"
#include "tables/DiscipleGrowthTables.h"
#include "tables/DiscipleTables.h"
#include "tables/DragonSoulTable.h"
#include "tables/EquipTables.h"
#include "tables/FragmentBookTable.h"
#include "tables/LeagueTables.h"
#include "tables/PlatformRoleTable.h"
#include "tables/PlayerTables.h"
#include "tables/ResManager.h"
#include "tables/RestrictedWord.h"
#include "tables/RewardTables.h"
#include "tables/SkillTable.h"
#include "tables/TableAutoReader.h"
#include "tables/ToolTables.h"
#include "tables/TreasureTables.h"

namespace {

constexpr char kFile[] = "input.txt";

/// The tables with lists, fractions or rules of their own, the scripts' reader, the banned words and goods texts.
class TablesTarget : public FuzzTarget {
public:
    Inputs seeds() const override {
        return withDemoFiles({"1_1_5,3_1001_1,2_1002_9,5_2001_1,4_3001_2,8_4001_1,9_4002_1,6_1_1,30000_1001_1",
                              "header\n1 2 3 4 5_50 6_60 7_70 8,80 9;90 10 11 12 13 14 15 16 17 18 19 20,%s_200\n"},
                             "txt", ".txt");
    }

    void read(const std::string& input) override {
        files.addToPackage(kFile, input);
        // The upper bound for the rows of a table. The second seed has two line feeds and allows
        // two rows; the first has none and allows no row.
        const auto lineFeeds = static_cast<unsigned>(std::count(input.begin(), input.end(), '\n'));
        readAs<AdventureTableManager, AndroidDeviceTableManager, ArenaRewardTableManager, CabinSeatTableManager,
               DestinyTableManager, DiscipleEvolutionTableManager, DiscipleTableManager, DisplePoolManager,
               DragonSoulTableManager, EquipFragmentManager, EquipTableManager, ExtEquipBagManager,
               FragmentBookTableManager, ItemOperationTableManager, PlatformRoleTableManager, PlayerGradeTableManager,
               SkillTableManager, SuitTableManager, ToolTableManager, TreasureTableManager, YuanfenTableManager>(
            lineFeeds);
        readCellByCell();

        RestrictedWord words;
        words.init(kFile);
        // Cuts bytes, not characters, so the text may end inside a longer character.
        const std::string typed = input.substr(0, 40);
        // Whatever passes isStringOK must pass the chat check too; the reverse is not required.
        EXPECT_TRUE(words.isChatWorldStringOK(typed) || !words.isStringOK(typed));

        // Without a line feed, find gives npos and substr takes the whole input, as with the first
        // seed.
        const std::string goods = input.substr(0, input.find('\n'));
        // A negative count would turn into a huge size_t and fail here as well.
        EXPECT_EQ(ResManager::Get()->getResInfoListByResBagStr(goods).size(),
                  static_cast<size_t>(ResManager::Get()->getResInfoListByResBagStrCount(goods)));
    }

private:
    template <class... Managers>
    static void readAs(unsigned mostRows) {
        // Called for the managers from left to right. Nothing here clears a table between inputs,
        // so rows left from an earlier one would count against the bound.
        const auto readInto = [mostRows](auto* table) {
            table->init(kFile);
            EXPECT_LE(table->getTotalNum(), mostRows) << typeid(*table).name();
        };
        (readInto(Managers::Get()), ...);
    }

    static void readCellByCell() {
        TableAutoReader reader;
        // Parsing must succeed for any input, even an empty one, and a row that is counted must
        // have a first cell.
        EXPECT_TRUE(reader.parse(kFile, 0));
        for (int row = 0; row < reader.getLineCount(); ++row) EXPECT_NE(reader.getData(row, 0), nullptr);
    }
};

const FuzzRegistration<TablesTarget> registration("tables");

}  // namespace
