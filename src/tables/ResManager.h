#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/base/Weak.h"
#include "tables/MemberLookup.h"
#include "tables/ResInfo.h"

namespace engine {
class MenuItemImage;
}

/// The goods resolver. It turns the compact descriptions of the server and the tables into what a page shows, and
/// dresses a page's members by quality.
///
/// A goods text is a list of "type_id_count" separated by commas. A piece of another shape counts as 0_0_0. Goods
/// that no table knows get placeholder texts, never an error.
class ResManager : public Singleton<ResManager>, public engine::Trackable {
public:
    static ResManager* getInstance() { return Get(); }

    /// Which table describes goods.
    enum MainType : unsigned {
        UserProperty = 1,
        DiscipleSoul = 2,
        Disciple = 3,
        Treasure = 4,
        Equip = 5,
        Tool = 6,
        EquipFragment = 8,
        TreasureFragment = 9,
    };

    // Goods.

    /// The main type that "ResPropertyConfig.txt" gives the type. Without a row, a type up to 10000 is its own main
    /// type, and a larger one carries it in its ten-thousands.
    unsigned getResMainType(unsigned type) const;

    /// Fills in what is shown of the record, from its `type` and `id`.
    void setResInfo(ResInfo& info) const;

    /// Every call fills and returns the same record.
    ResInfo* getResInfoByTypeAndId(unsigned type, unsigned id, unsigned count);

    ResInfoMap getResInfoListByResBagStr(const std::string& goodsText) const;
    int getResInfoListByResBagStrCount(const std::string& goodsText) const;

    /// The goods at `position`, counted from 0; nothing beyond the text.
    std::optional<ResInfo> getResInfoListByResBagStrByIndex(const std::string& goodsText, int position) const;

    /// The key of a chest or the chest of a key; 0 for other ids.
    unsigned getTreasurePairType(unsigned id) const;

    // Attributes. An unknown type gives an empty text.

    /// The attribute's name in the player's language.
    static std::string attrToString(unsigned type);

    /// The value alone. Rates are given in ten-thousandths and shown as "12.3%".
    static std::string attrValToString(unsigned type, unsigned value);

    /// Name, "+" and value.
    static std::string attrToString(unsigned type, unsigned value);

    // Looks by quality, which "Varible.txt" sets for qualities 1 to 5; any other looks like 4.
    // A member that is missing or of another kind is left alone.

    /// Colours a label.
    void setLabelColorByQuality(const MemberLookup& layout, const std::string& member, int quality) const;

    /// Gives a sprite, or an image button at rest, the frame of the quality.
    void setFrameColorByQuality(const MemberLookup& layout, const std::string& member, int quality) const;

    /// Gives a sprite, or an image button at rest and pressed, the card of the quality.
    void setBigFrameTextureByQuality(const MemberLookup& layout, const std::string& member, int quality) const;

    /// Shows an image of any size in the icon sprite, as wide as an 81-pixel icon scaled like the frame.
    /// False when that cannot be done; a missing member is also reported in a box.
    bool setDynamicIconTex(const MemberLookup& layout, const std::string& frameMember, const std::string& iconMember,
                           const std::string& imageFile) const;

    // Tabs. A tab is a button whose menu has two captions beside it: tag 120 when selected, tag 119 when not.

    void setTabLabelSelected(engine::MenuItemImage* tab) const;
    void setTabLabelUnselected(engine::MenuItemImage* tab) const;

    /// Selects the tab at `selected` and no other. Null tabs are skipped.
    void setTabLabelAdapte(const std::map<int, engine::MenuItemImage*>& tabsByPosition, int selected) const;

    /// The same for the tabs at positions 1 to 5.
    void setTabLabelAdapte(engine::MenuItemImage* tab1, engine::MenuItemImage* tab2, engine::MenuItemImage* tab3,
                           engine::MenuItemImage* tab4, engine::MenuItemImage* tab5, int selected) const;

private:
    ResInfo mSharedInfo;
};
