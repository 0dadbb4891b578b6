/*
 * Reads tool rows from table cells, answers how often a tool may be bought a day, and resolves the
 * goods a tool contains. The daily limits are parsed once, while the row is read, and checked only
 * when a level is asked for. The contained goods take a separate pass over the stored tools.
 */
#include "tables/ToolTables.h"

#include "core/Language.h"
#include "core/text/StringConverter.h"
#include "tables/Columns.h"
#include "tables/ResManager.h"
#include "tables/ShortMessage.h"

namespace {

constexpr int kVipLevels = 14;
constexpr int kNoLimitKnown = -1;

std::vector<unsigned> toDailyLimits(const std::string& text) {
    // A lone separator is one number, not two empty ones.
    if (text.size() == 1) return {StringConverter::parseUnsignedInt(text, 0)};
    return toNumbers(text);
}

// The added commas let one search find a leading, trailing or doubled comma: "1,2," becomes
// ",1,2,,". An empty text has no empty piece.
bool hasEmptyPiece(const std::string& goodsText) {
    return !goodsText.empty() && ("," + goodsText + ",").find(",,") != std::string::npos;
}

}  // namespace

Cells& operator>>(Cells& cells, ToolItem& row) {
    cells >> row.itemID >> row.name >> row.describe >> row.price >> row.priceType >> row.operationType >>
        row.jumpPage >> row.buttonString >> row.iconPic >> row.bodyPic >> row.originPrice >> row.pageID >>
        row.buyCountLimit >> row.includeStr >> row.showInBag >> row.quality >> row.priceAddFactor >> row.maxPrice >>
        row.buyLimitTimePerDay >> row.spareUnsigned >> row.spareSigned;
    row.dailyLimits = toDailyLimits(row.buyLimitTimePerDay);
    return cells;
}

int ToolItem::getLimitPerDayByVipLevel(int vipLevel) const {
    if (vipLevel < 0 || vipLevel >= kVipLevels) return kNoLimitKnown;
    // A row needs exactly one number for each level. One written as "0" holds a single number and
    // ends here with a toast, so ask isNotBuyLimit() first.
    if (dailyLimits.size() != kVipLevels) {
        showShortMessage("error : buy limit is not correspond to the vip level");
        return kNoLimitKnown;
    }
    // Numbers above the int range turn negative here: 4294967295 becomes -1 and is refused below.
    const int limit = static_cast<int>(dailyLimits[vipLevel]);
    if (limit < 0) {
        showShortMessage("error : limit <0");
        return kNoLimitKnown;
    }
    return limit;
}

void ToolTableManager::updateToolItemInfo(std::unique_ptr<ToolItem> tool) {
    if (!tool) return;
    // The stored row keeps its price, limits and resolved goods; the tool passed in is destroyed
    // on return.
    if (ToolItem* stored = find(tool->itemID)) {
        stored->name = tool->name;
        stored->describe = tool->describe;
    } else {
        store(std::move(*tool));
    }
}

void ToolTableManager::initIncludeOther() {
    for (auto& [id, tool] : mRows) {
        if (tool.includeStr == "none" || tool.includeStr == "0") continue;
        if (hasEmptyPiece(tool.includeStr)) {
            showTitledMessageBox("Tool includeOther string is not match the right fromat! id:" + std::to_string(id));
            continue;
        }
        tool.includeOther = ResManager::Get()->getResInfoListByResBagStr(tool.includeStr);
    }
}
