/*
 * Checks how ResManager turns a goods type and id into a name, description, icon and quality, and
 * how it shows a quality or an icon on scene nodes. The Goods tests fill one small table per kind
 * of goods, and ResManager follows the type to the right one. The Looks tests hand themselves to
 * ResManager as the lookup that maps member names to nodes, then inspect those nodes. One test
 * runs on the demo package instead, to see that its real goods have a description and an existing
 * icon.
 */
#include "tables/ResManager.h"

#include <gmock/gmock.h>

#include "core/Language.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/MenuItemSprite.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"
#include "support/Stage.h"
#include "tables/ToolTables.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class Goods : public testing::Test {
protected:
    // Apart from the tools, the tables are found under these file names on first use, without an
    // init call. The orphan fragment points to item 9, which no table holds. Only two language
    // keys get a text; others are shown as the key itself.
    Goods() {
        sandbox.addToPackage("ResPropertyConfig.txt", "head\n1 Money 1\n77 Armour 5\n");
        sandbox.addToPackage("UserProperty.txt", "head\n1 Gold 1 shiny gold.png\n");
        sandbox.addToPackage("Disciples.txt", "head\n1 Ann 0 2 " + zeros(29) + "brave 1 ann.png\n");
        sandbox.addToPackage("Treasures.txt", "head\n1 Orb round 3 " + zeros(10) + "orb.png\n");
        sandbox.addToPackage("Equips.txt", "head\n1 Axe 0 5 " + zeros(10) + "sharp axe.png\n");
        sandbox.addToPackage("FragmentBooks.txt", "head\n1 Shard 0 0 0 1\n2 Orphan 0 0 0 9\n");
        sandbox.addToPackage("tools.txt", "head\n1 Key rusty " + zeros(5) + "key.png " + zeros(6) + "2\n");
        ToolTableManager::Get()->init("tools.txt");
        Language::Get()->setString("@MPTabSoul", "'s soul");
        Language::Get()->setString("@HitRate", "Hit");
    }

    // Each zero brings a trailing space here, so the next cell can follow directly.
    static std::string zeros(int count) { return count == 0 ? "" : "0 " + zeros(count - 1); }

    Sandbox sandbox;
    // Members are set up before the constructor body runs, so the manager is fetched before the
    // tables exist, and the tests rely on it reading them later.
    ResManager& goods = *ResManager::getInstance();
};

TEST_F(Goods, AreDescribedByTheTableOfTheirMainType) {
    const std::string missing = "|none|cfg/empty.png|4|";
    // Type 77 reaches the equipment through its config row, which names main type 5, and 30001
    // reaches the disciples without any row. A fragment has its own name but takes the rest from
    // the item it belongs to, so types 8 and 9 can fail in two ways: no such fragment, or a
    // fragment whose item is missing.
    const std::tuple<unsigned, unsigned, std::string> cases[] = {
        {1, 1, "Gold|shiny|gold.png|1|Gold"},
        {2, 1, "Ann's soul|brave|ann.png|2|"},
        {30001, 1, "Ann|brave|ann.png|2|"},
        {4, 1, "Orb|round|orb.png|3|"},
        {77, 1, "Axe|sharp|axe.png|5|Armour"},
        {6, 1, "Key|rusty|key.png|2|"},
        {8, 1, "Shard|sharp|axe.png|5|"},
        {9, 1, "Shard|round|orb.png|3|"},
        {1, 3, "Use_Property not exists " + missing + "Money"},
        {2, 3, "disciple not exists " + missing},
        {3, 3, "disciple not exists " + missing},
        {4, 3, "TreasureId not exists!" + missing},
        {5, 3, "equip not exists " + missing},
        {6, 3, "ToolsId not exists!" + missing},
        {8, 3, "Equipbook:fragmentId not exists " + missing},
        {8, 2, "Equipbook:EquipId not exists!" + missing},
        {9, 3, "TreasureBook:fragmentId not exists " + missing},
        {9, 2, "TreasureBook:TreasureId not exists!" + missing},
        {7, 1, "GOODS_TYPE Not Exists " + missing},
        {10000, 1, "GOODS_TYPE Not Exists " + missing},
    };
    for (const auto& [type, id, expected] : cases) {
        const ResInfo& info = *goods.getResInfoByTypeAndId(type, id, 1);
        EXPECT_EQ(info.name + "|" + info.describe + "|" + info.icon + "|" + std::to_string(info.quality) + "|" +
                      info.typeName,
                  expected);
    }
}

TEST_F(Goods, ATextGivesOneRecordForEachPieceWhateverItsShape) {
    // The second piece has only two parts and the third is empty. Both still give a record, with
    // type, id and count 0, so later pieces keep their position. Records are numbered from 1, but
    // the ByIndex call counts from 0: index 3 returns record 4.
    const std::string text = "3_1_10,5_2001,,77_1_2";
    const ResInfoMap list = goods.getResInfoListByResBagStr(text);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(goods.getResInfoListByResBagStrCount(text), 4);
    const auto summary = [](const ResInfo& info) {
        return std::tuple(info.index, info.type, info.id, info.count, info.name);
    };
    EXPECT_EQ(summary(list.at(1)), std::tuple(1u, 3u, 1u, 10u, "Ann"));
    EXPECT_EQ(summary(list.at(2)), std::tuple(2u, 0u, 0u, 0u, "GOODS_TYPE Not Exists "));
    EXPECT_EQ(summary(list.at(3)), std::tuple(3u, 0u, 0u, 0u, "GOODS_TYPE Not Exists "));
    EXPECT_EQ(summary(*goods.getResInfoListByResBagStrByIndex(text, 3)), std::tuple(4u, 77u, 1u, 2u, "Axe"));

    EXPECT_FALSE(goods.getResInfoListByResBagStrByIndex(text, 4));
    EXPECT_FALSE(goods.getResInfoListByResBagStrByIndex(text, -1));
    EXPECT_EQ(goods.getResInfoListByResBagStrCount(""), 0);
}

TEST_F(Goods, ChestsAndKeysArePaired) {
    // A partner is the neighbouring type, below for 10007 and above for 10010; a type without a
    // partner gives 0.
    EXPECT_EQ(goods.getTreasurePairType(10007), 10006u);
    EXPECT_EQ(goods.getTreasurePairType(10010), 10011u);
    EXPECT_EQ(goods.getTreasurePairType(10012), 0u);
}

TEST_F(Goods, AttributesAreShownAsPointsOrRates) {
    // Rates are hundredths of a percent, cut and not rounded to one decimal: 1239 gives 12.3%, and
    // 5 gives 0.0%. Types 16 and 28 show the plain number, and types 9 and 31 give no text.
    const std::tuple<unsigned, unsigned, const char*> cases[] = {
        {21, 500, "Hit+5.0%"},
        {17, 1239, "@MIHP+12.3%"},
        {16, 1234, "@MIMD+1234"},
        {28, 5, "@ExtraHurt+5"},
        {30, 5, "@ExtraHurt+0.0%"},
        {9, 5, ""},
        {31, 5, ""},
    };
    for (const auto& [type, value, text] : cases) EXPECT_EQ(ResManager::attrToString(type, value), text);
}

TEST(DemoGoods, AllHaveANameAndAnIcon) {
    const Sandbox sandbox;
    sandbox.copyDemoPackage();
    // The search path lets the tables be found by bare file name inside the demo package's txt
    // folder.
    Sandbox::addSearchPath("txt");
    const ResInfoMap list =
        ResManager::Get()->getResInfoListByResBagStr("1_3_1,2_1001_1,3_1004_1,4_3002_1,5_2003_1,8_4001_1,9_4003_1");
    for (const auto& [position, goods] : list) {
        EXPECT_NE(goods.describe, "none") << goods.name;
        EXPECT_TRUE(FileUtils::instance().isFileExist(goods.icon)) << goods.icon;
    }
}

class Looks : public testing::Test, public MemberLookup {
protected:
    Looks() {
        sandbox.copyDemoPackage();
        sandbox.addToPackage("Varible.txt",
                             "LabelColor_Quality2 = 1 2 3\nLabelColor_Quality4 = 4 5 6\n"
                             "FrameNormal_ImageFile2 = frames/quality2.png\nCard_ImageFile4 = frames/quality4.png\n");
    }

    Node* getVariable(const std::string& name) const override {
        return members.count(name) ? members.at(name) : nullptr;
    }

    template <class NodeType>
    NodeType* add(const std::string& name, NodeType* node) {
        members[name] = node;
        return node;
    }

    // Compares texture pointers: the cache returns the same texture for the same file, so equal
    // pointers mean the same picture.
    static bool shows(Node* sprite, const std::string& file) {
        return dynamic_cast<Sprite&>(*sprite).getTexture() == TextureCache::instance().addImage(file);
    }

    Sandbox sandbox;
    Stage stage;
    std::map<std::string, Node*> members;
    ResManager& goods = *ResManager::getInstance();
};

TEST_F(Looks, FollowTheQualityAndAnUnknownOneIsFour) {
    auto* label = add("label", LabelTTF::create("name", "", 20));
    goods.setLabelColorByQuality(*this, "label", 2);
    EXPECT_EQ(label->getColor(), (Color3B{1, 2, 3}));
    goods.setLabelColorByQuality(*this, "label", 7);
    EXPECT_EQ(label->getColor(), (Color3B{4, 5, 6}));

    auto* sprite = add("sprite", Sprite::create());
    auto* button = add("button", MenuItemImage::create());
    // Quality 0 is unknown and takes the picture of quality 4. The second loop then sets quality 2
    // but leaves a button's selected image alone, so the order of the loops explains the mixed
    // button below. A label and an unknown name are passed to show that both calls put up with
    // them.
    for (const char* member : {"sprite", "button", "label", "absent"})
        goods.setBigFrameTextureByQuality(*this, member, 0);
    for (const char* member : {"sprite", "button", "label", "absent"}) goods.setFrameColorByQuality(*this, member, 2);
    EXPECT_TRUE(shows(sprite, "frames/quality2.png"));
    EXPECT_TRUE(shows(button->getNormalImage(), "frames/quality2.png"));
    EXPECT_TRUE(shows(button->getSelectedImage(), "frames/quality4.png"));
}

TEST_F(Looks, AnIconIsScaledToItsFrame) {
    auto* frame = add("frame", Sprite::create("frames/normal.png"));
    auto* icon = add("icon", Sprite::create());
    add("node", Node::create());
    frame->setScale(2);
    EXPECT_TRUE(goods.setDynamicIconTex(*this, "frame", "icon", "icons/gem.png"));
    EXPECT_TRUE(shows(icon, "icons/gem.png"));
    // The frame's own scale counts: the icon must come out at 2 * 81 = 162.
    EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleY(), 2 * 81);

    // Each call from here on must fail and leave the icon untouched, which the last check confirms
    // by finding the gem and not the coin. Taking the log after a call empties it, so a message
    // cannot satisfy the next check.
    LogCapture log;
    EXPECT_FALSE(goods.setDynamicIconTex(*this, "mFrame", "icon", "icons/coin.png"));
    EXPECT_THAT(log.take(), HasSubstr("Failed to find frame variable:mFrame"));
    EXPECT_FALSE(goods.setDynamicIconTex(*this, "frame", "mIcon", "icons/coin.png"));
    EXPECT_THAT(log.take(), HasSubstr("Failed to find icon variable:mIcon"));
    EXPECT_FALSE(goods.setDynamicIconTex(*this, "node", "icon", "icons/coin.png"));
    EXPECT_FALSE(goods.setDynamicIconTex(*this, "frame", "icon", "absent.jpg"));
    frame->setScale(0);
    EXPECT_FALSE(goods.setDynamicIconTex(*this, "frame", "icon", "icons/coin.png"));
    EXPECT_TRUE(shows(icon, "icons/gem.png"));
}

TEST_F(Looks, OneTabIsSelectedAndThoseBeforeItShowTheirDisabledImage) {
    // The captions hang two levels above the tab, on the parent of its menu, and are told apart by
    // tags 119 and 120.
    const auto makeTab = [] {
        auto* tab = MenuItemImage::create("UI/tab.png", "UI/tab_pressed.png", "UI/button_disabled.png");
        auto* menu = Node::create();
        auto* holder = Node::create();
        menu->addChild(tab);
        holder->addChild(menu);
        for (const int tag : {119, 120}) holder->addChild(LabelTTF::create("caption", "", 20), 0, tag);
        return tab;
    };
    // Gives one mark per node, x for visible, in the order normal, selected and disabled image,
    // then captions 119 and 120.
    const auto looks = [](MenuItemImage* tab) {
        const Node* holder = tab->getParent()->getParent();
        std::string shown;
        for (const Node* node : {tab->getNormalImage(), tab->getSelectedImage(), tab->getDisabledImage(),
                                 holder->getChildByTag(119), holder->getChildByTag(120)}) {
            shown += node->isVisible() ? 'x' : '-';
        }
        return shown;
    };
    MenuItemImage* tabs[] = {makeTab(), makeTab(), makeTab()};
    // Three selections in a row show that each undoes the one before: the fourth place, selected
    // first, ends up normal again. The null tab and the bare item without parent or captions must
    // not disturb the others.
    for (const int selected : {4, 1, 2}) {
        goods.setTabLabelAdapte(tabs[0], tabs[1], nullptr, tabs[2], MenuItemImage::create(), selected);
    }
    EXPECT_EQ(looks(tabs[0]), "--xx-");
    EXPECT_EQ(looks(tabs[1]), "-x--x");
    EXPECT_EQ(looks(tabs[2]), "x--x-");
}

}  // namespace
