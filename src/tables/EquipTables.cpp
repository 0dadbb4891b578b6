/*
 * Holds the equipment lookups that compute something from a row: the parameter shared by three
 * levels, the text of what a forging map needs, and the size of a suit.
 */
#include "tables/EquipTables.h"

#include <algorithm>
#include <cmath>

#include "tables/ResManager.h"

float EquipLevelParamManager::getParamByLevel(unsigned level) {
    constexpr float kLevelsPerRow = 3;
    // The division must be in floating point to round up: level 3 gives index 1 and level 4 gives
    // 1.33, so index 2.
    const auto index = static_cast<unsigned>(std::ceil(static_cast<float>(level) / kLevelsPerRow));
    return fieldOf(index, &EquipLevelParam::param);
}

std::string EquipFragmentManager::getRequirementByItemID(unsigned id, bool lineBreaks) {
    const EquipFragmentItem* map = getItemByID(id);
    if (!map) return {};
    const std::string lineBreak = lineBreaks ? "\n" : "";
    std::string text;
    for (const auto& [position, goods] : ResManager::Get()->getResInfoListByResBagStr(map->pieceConsume)) {
        if (goods.id == id) continue;
        // Tests the text and not the position, so skipping the map itself as first entry leaves no
        // leading comma.
        if (!text.empty()) text += ',';
        text.append(lineBreak).append(goods.name).append("*").append(lineBreak).append(std::to_string(goods.count));
    }
    return text;
}

unsigned SuitTableManager::getSuitNumByID(unsigned id) {
    const SuitItem* row = find(id);
    // Pieces {11, 12, 0, 0} give 2; without a 0 the search ends at the array's end and gives 4.
    return row ? static_cast<unsigned>(std::find(row->suit.begin(), row->suit.end(), 0u) - row->suit.begin()) : 0;
}
