/*
 * Resolves goods into displayable records. A goods text is split into pieces, each piece becomes a
 * bare record of type, id and count, and setResInfo() then picks a table by main type and copies
 * the looks from its row. The single lookup, the list and the lookup by position all end in
 * setResInfo(), so a new kind of goods needs a case there. The row found in a table is only read;
 * texts are copied into the record.
 */
#include "tables/ResManager.h"

#include "core/Language.h"
#include "core/text/GameMaths.h"
#include "core/text/StringConverter.h"
#include "tables/DiscipleTables.h"
#include "tables/EquipTables.h"
#include "tables/FragmentBookTable.h"
#include "tables/PropertyTables.h"
#include "tables/ToolTables.h"
#include "tables/TreasureTables.h"

namespace {

// Without a row of its own, type 30000 gives 30000 / 10000 = 3, a Disciple, while 10000 itself
// stays 10000 and ends in the placeholder.
constexpr unsigned kTypesPerMainType = 10000;
constexpr std::pair<unsigned, unsigned> kChestsAndKeys[] = {{10006, 10007}, {10008, 10009}, {10010, 10011}};

// An empty text must give no pieces at all, so that it counts as zero goods and not as one
// malformed piece.
std::vector<std::string> split(const std::string& text, const char* separator) {
    return text.empty() ? std::vector<std::string>() : GameMaths::split(text, separator);
}

/// The record of the piece at `position` of a goods text, not yet resolved.
ResInfo readPiece(const std::vector<std::string>& pieces, size_t position) {
    ResInfo info;
    info.index = static_cast<unsigned>(position) + 1;
    // "30000_5_2" gives type 30000, id 5 and count 2. With more or fewer than three parts the
    // zeros stay, but the piece keeps its index, so later goods do not move up.
    if (const auto numbers = split(pieces[position], "_"); numbers.size() == 3) {
        info.type = StringConverter::parseUnsignedInt(numbers[0], 0);
        info.id = StringConverter::parseUnsignedInt(numbers[1], 0);
        info.count = StringConverter::parseUnsignedInt(numbers[2], 0);
    }
    return info;
}

// Writes the same four fields as a successful describe(), so a reused record keeps no looks from
// the goods it held before.
void describeAsMissing(ResInfo& info, const char* placeholder) {
    info.name = placeholder;
    info.describe = "none";
    info.icon = "cfg/empty.png";
    info.quality = 4;
}

/// Describes the goods by a row of any goods table; false, with the placeholder, when there is no row.
template <class Row>
bool describe(ResInfo& info, const Row* row, const char* placeholder) {
    if (!row) {
        describeAsMissing(info, placeholder);
        return false;
    }
    info.name = row->name;
    info.describe = row->describe;
    info.icon = row->iconPic;
    info.quality = row->quality;
    return true;
}

/// A fragment has its own name and the looks of the item it helps to make.
template <class FindItem>
void describeFragment(ResInfo& info, const char* noFragment, FindItem findItem, const char* noItem) {
    const auto* fragment = FragmentBookTableManager::Get()->getFragmentItemByFragmentId(info.id);
    if (!fragment) {
        describeAsMissing(info, noFragment);
    } else if (describe(info, findItem(fragment->itemId), noItem)) {
        // Only the name is replaced, and only when the item was found. Otherwise the placeholder
        // for the missing item stays, which tells it apart from a missing fragment.
        info.name = fragment->name;
    }
}

const UserPropertyItem* findProperty(unsigned id) {
    return UserPropertyTableManager::Get()->getUserPropertyItemByID(id);
}
const DiscipleItem* findDisciple(unsigned id) { return DiscipleTableManager::Get()->getDiscipleItemByID(id); }
const TreasureItem* findTreasure(unsigned id) { return TreasureTableManager::Get()->getTreasureItemByID(id); }
const EquipItem* findEquip(unsigned id) { return EquipTableManager::Get()->getEquipItemByID(id); }
const ToolItem* findTool(unsigned id) { return ToolTableManager::Get()->getToolItemByID(id); }
const ResPropertyItem* findType(unsigned type) { return ResPropertyTableManager::Get()->getResPropertyItemByID(type); }

}  // namespace

unsigned ResManager::getResMainType(unsigned type) const {
    if (const ResPropertyItem* row = findType(type)) return row->type;
    return type <= kTypesPerMainType ? type : type / kTypesPerMainType;
}

void ResManager::setResInfo(ResInfo& info) const {
    const ResPropertyItem* type = findType(info.type);
    // Set before the switch because a player property may replace it below, and cleared without a
    // row so that a reused record does not keep an old type name.
    info.typeName = type ? type->typeName : "";
    switch (getResMainType(info.type)) {
        case UserProperty:
            // A player property is its own type: once found, its name also serves as the type
            // name.
            if (describe(info, findProperty(info.id), "Use_Property not exists ")) info.typeName = info.name;
            break;
        case DiscipleSoul:
            if (describe(info, findDisciple(info.id), "disciple not exists ")) {
                // The suffix is added only to a name that describe() has just assigned, so
                // resolving the same record again does not add it twice.
                info.name += Language::Get()->getString("@MPTabSoul");
            }
            break;
        case Disciple: describe(info, findDisciple(info.id), "disciple not exists "); break;
        case Treasure: describe(info, findTreasure(info.id), "TreasureId not exists!"); break;
        case Equip: describe(info, findEquip(info.id), "equip not exists "); break;
        case Tool: describe(info, findTool(info.id), "ToolsId not exists!"); break;
        case EquipFragment:
            describeFragment(info, "Equipbook:fragmentId not exists ", findEquip, "Equipbook:EquipId not exists!");
            break;
        case TreasureFragment:
            describeFragment(info, "TreasureBook:fragmentId not exists ", findTreasure,
                             "TreasureBook:TreasureId not exists!");
            break;
        default: describeAsMissing(info, "GOODS_TYPE Not Exists ");
    }
}

ResInfo* ResManager::getResInfoByTypeAndId(unsigned type, unsigned id, unsigned count) {
    // The next call overwrites this record, so a caller that needs two results at once must copy
    // the first.
    mSharedInfo.type = type;
    mSharedInfo.id = id;
    mSharedInfo.count = count;
    setResInfo(mSharedInfo);
    return &mSharedInfo;
}

ResInfoMap ResManager::getResInfoListByResBagStr(const std::string& goodsText) const {
    const auto pieces = split(goodsText, ",");
    ResInfoMap list;
    for (size_t position = 0; position < pieces.size(); ++position) {
        ResInfo info = readPiece(pieces, position);
        setResInfo(info);
        // Indexes are position + 1 and so never collide: three pieces give the keys 1, 2 and 3.
        list.emplace(info.index, info);
    }
    return list;
}

int ResManager::getResInfoListByResBagStrCount(const std::string& goodsText) const {
    return static_cast<int>(split(goodsText, ",").size());
}

std::optional<ResInfo> ResManager::getResInfoListByResBagStrByIndex(const std::string& goodsText, int position) const {
    const auto pieces = split(goodsText, ",");
    // The cast turns a negative position into a huge one, so this one test rejects both ends.
    if (static_cast<size_t>(position) >= pieces.size()) return std::nullopt;
    ResInfo info = readPiece(pieces, position);
    setResInfo(info);
    return info;
}

unsigned ResManager::getTreasurePairType(unsigned id) const {
    for (const auto& [chest, key] : kChestsAndKeys) {
        // Works in both directions: 10006 gives 10007, and 10007 gives 10006. An id may therefore
        // stand in one pair only.
        if (id == chest) return key;
        if (id == key) return chest;
    }
    return 0;
}
