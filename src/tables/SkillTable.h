/*
 * Loads the skills and finds them by id, by name or at random. Rows are kept by itemID, and the
 * first of two rows with the same id wins.
 */
#pragma once

#include <string>

#include "tables/Table.h"

struct SkillItem : engine::Trackable {
    // The buffs form one unbroken range, with MIN and MAX naming its ends, 3 and 6. A new buff
    // type has to extend the range and move MAX.
    enum Type {
        TYPE_SINGLE = 1,
        TYPE_MULTIPLE = 2,
        TYPE_BUFF_MIN = 3,
        TYPE_BUFF_HEALTH = 3,
        TYPE_BUFF_ATTACK = 4,
        TYPE_BUFF_DEFENSE = 5,
        TYPE_BUFF_POWER = 6,
        TYPE_BUFF_MAX = 6,
    };
    // Smaller is better, so a comparison for higher quality runs backwards.
    enum Quality { QUALITY_BEST = 1, QUALITY_GOOD = 2, QUALITY_NORMAL = 3, QUALITY_BAD = 4 };

    unsigned itemID = 0;
    std::string name;
    unsigned quality = 0;
    unsigned type = 0;
    std::string describe;
    float initQuantity = 0;
    double initGrowthRate = 0;
    std::string iconPic;
    std::string bodyPic;
    std::string namePic;
    float duration = 0;
    /// The layout of the skill's effect.
    std::string vlayFile;
    std::string timeLine;
    std::string soundUrl;
    int spare = 0;
};

inline Cells& operator>>(Cells& cells, SkillItem& row) {
    std::string parameters;  // Groups like "{key:1@2}", of no use to the client.
    // The parameters must still be read, or their text would land in soundUrl and each later
    // column would shift by one.
    return cells >> row.itemID >> row.name >> row.quality >> row.type >> row.describe >> row.initQuantity >>
           row.initGrowthRate >> row.iconPic >> row.bodyPic >> row.namePic >> row.duration >> row.vlayFile >>
           row.timeLine >> parameters >> row.soundUrl >> row.spare;
}

class SkillTableManager : public KeyedTable<SkillTableManager, &SkillItem::itemID> {
public:
    SkillTableManager() { init("Skills.txt"); }

    SkillItem* getSkillItemByID(unsigned id) { return find(id); }
    // Walks the rows in id order, so of several skills with one name the lowest id is returned.
    SkillItem* getSkillItemByName(const std::string& name) { return findBy(&SkillItem::name, name); }
    unsigned getRandomSkillId() const { return randomId(); }
};
