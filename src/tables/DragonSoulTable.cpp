/*
 * Reads dragon soul rows, turning two of their cells into maps from attribute type to value, and
 * lists the souls that have an exchange price.
 */
#include "tables/DragonSoulTable.h"

#include "tables/Columns.h"

namespace {

std::map<int, int> toSoulAttributes(const std::string& text) {
    // Checked before pairing: a cell with three numbers gives an empty map, not one pair and a
    // leftover.
    if (toNumbers(text).size() % 2 != 0) return {};
    const Attributes attributes = toAttributes(text);
    return {attributes.begin(), attributes.end()};
}

}  // namespace

Cells& operator>>(Cells& cells, DragonSoulItem& row) {
    return cells >> row.itemID >> row.name >> row.quality >> row.qualityLevel >>
           converted(row.initAttr, toSoulAttributes) >> converted(row.attrGrouth, toSoulAttributes) >> row.dynamicPic >>
           row.staticPic >> row.exp >> row.expFactor >> row.exchagePrice >> row.order;
}

std::string DragonSoulTableManager::getCanExchageItemIds() const {
    std::string ids;
    for (const auto& [id, soul] : mRows) {
        // The separator goes before every id but the first, so ids 3 and 7 give "3_7".
        if (soul.exchagePrice > 0) ids += (ids.empty() ? "" : "_") + std::to_string(id);
    }
    return ids;
}
