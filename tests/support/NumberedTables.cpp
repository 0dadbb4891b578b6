/*
 * Builds a small tab-separated text for each entry of a fixed list and adds it to the sandbox's
 * package. The list holds all that differs between tables, so a further table needs only a further
 * entry, and a changed column count needs a change there alone.
 */
#include "support/NumberedTables.h"

#include <map>

#include "support/Sandbox.h"

namespace {

struct Shape {
    const char* file;
    int columns;
    // Replaces the number in some cells, keyed by column from 1. A key beyond `columns` is not
    // looked up and has no effect.
    std::map<int, const char*> otherCells = {};
};

// An entry like {"DestinyItem.txt", 6, {{5, "5_50"}}} yields the cells 1, 2, 3, 4, 5_50 and 6.
// Replacement texts go into the file untouched, so the "%s" in the one for Equips.txt arrives
// there as it is.
const Shape kShapes[] = {
    {"About.txt", 4},
    {"ActivityPopConfig.txt", 5},
    {"AdventureConfig.txt", 10},
    {"AndroidDevices.txt", 5},
    {"ArenaReward.txt", 8},
    {"Disciples.txt", 44, {{35, "1"}}},
    {"DisciplesLevelParam.txt", 2},
    {"EquipLevelParam.txt", 2},
    {"Equips.txt", 20, {{20, "20,%s_200"}}},
    {"ErrorCode.txt", 2},
    {"FightEndRewardConfig.txt", 3},
    {"FortuneComeReward.txt", 3},
    {"FragmentBooks.txt", 11},
    {"Help.txt", 4},
    {"LeagueLevelParam.txt", 4},
    {"LeagueWorshipLevel.txt", 4},
    {"NewActivePrompt.txt", 7},
    {"PlatformRoleConfig.txt", 17},
    {"PlayerGradeConfig.txt", 8},
    {"ResPropertyConfig.txt", 4},
    {"Skills.txt", 16},
    {"SoundEffect.txt", 3},
    {"TreasurePurify.txt", 6},
    {"Treasures.txt", 26},
    {"UserProperty.txt", 5},
    {"VIPData.txt", 4},
    {"Yuanfens.txt", 6, {{5, "5_50"}}},
    {"disciplePool.txt", 2, {{2, "2_20"}}},
    {"dragonsoul.txt", 12, {{5, "5_50"}, {6, "6_60"}}},
    {"equipmentFragment.txt", 4, {{1, "5004001"}}},
    {"extEquipBag.txt", 7},
    {"vipPrivilege.txt", 15},

    {"CabinItem.txt", 7},
    {"CabinSeatItem.txt", 9, {{8, "8,80"}, {9, "9;90"}}},
    {"DestinyItem.txt", 6, {{5, "5_50"}}},
    {"DiscipleEvolutionItem.txt", 13, {{6, "6_60"}, {9, "9_90"}}},
    {"EquipEnhanceSilver.txt", 2},
    {"IOSDeviceItem.txt", 4},
    {"MainShowAdventureItem.txt", 9},
    {"PlayerLevelParamItem.txt", 3},
    {"RandomRewardItem.txt", 5},
    {"RefineDescItem.txt", 3},
    {"ReleaseLayoutFile.txt", 1},
    {"StarAttrItem.txt", 3},
    {"StarLevelItem.txt", 8},
    {"SuitItem.txt", 9, {{7, "7_70"}, {8, "8_80"}, {9, "9_90"}}},
    {"ToolItem.txt", 25},
    {"TreasureLevelParam.txt", 2},
};

}  // namespace

void addNumberedTables(const Sandbox& sandbox) {
    for (const auto& [file, columns, otherCells] : kShapes) {
        // One cell, whatever the number of columns, and ended by a bare line feed, unlike the row
        // below.
        std::string text = "header\n";
        for (int column = 1; column <= columns; ++column) {
            text += otherCells.count(column) ? otherCells.at(column) : std::to_string(column);
            // Tabs stand only between cells, so no empty cell follows the last one, which the line
            // end closes instead.
            text += column < columns ? "\t" : "\r\n";
        }
        sandbox.addToPackage(file, text);
    }
}
