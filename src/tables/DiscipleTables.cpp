/*
 * Answers the disciple questions that take more than one lookup. Fate texts are joined from the
 * disciple's row and the fate table, the handbook count is worked out once and kept, and a fate's
 * upgrades can be walked by position.
 */
#include "tables/DiscipleTables.h"

#include <algorithm>
#include <iterator>

std::string DiscipleTableManager::getYuanfenDescribe(unsigned id) {
    std::string text;
    if (const DiscipleItem* disciple = find(id)) {
        for (const unsigned fateId : disciple->yuanfens) {
            const YuanfenItem* fate = YuanfenTableManager::Get()->getYuanfenItemByID(fateId);
            // An id without a fate row adds neither text nor line feed, so unused slots leave no
            // blank lines.
            if (fate) text += fate->describe + "\n";
        }
    }
    return text;
}

int DiscipleTableManager::getHandBookShownTotalNum() {
    // A count of 0 is not kept: the rows are counted again on each call until some are shown.
    if (mHandBookCount <= 0) {
        const auto isShown = [](const auto& entry) { return entry.second.showEnable; };
        mHandBookCount = static_cast<int>(std::count_if(mRows.begin(), mRows.end(), isShown));
    }
    return mHandBookCount;
}

void DiscipleTableManager::clear() {
    KeyedTable::clear();
    // The count belongs to the rows just dropped, so it has to go with them.
    mHandBookCount = -1;
}

unsigned YuanfenItem::getUpgradeAttrTypeByIndex(unsigned index) const {
    return index < upgrades.size() ? std::next(upgrades.begin(), index)->first : 0;
}

unsigned YuanfenItem::getUpgradeAttrValByIndex(unsigned index) const {
    return index < upgrades.size() ? std::next(upgrades.begin(), index)->second : 0;
}

bool DisplePool::checkDispleInPoolByType(unsigned value) const {
    return std::find(poolList.begin(), poolList.end(), value) != poolList.end();
}
