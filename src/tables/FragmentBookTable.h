#pragma once

#include <list>
#include <map>
#include <string>

#include "tables/Table.h"

/// A book: the fragments that together make one item.
struct FragmentBookTable : engine::Trackable {
    struct FragmentItem : engine::Trackable {
        unsigned fragmentId = 0;
        std::string name;
        unsigned quanlity = 0;
        unsigned fragmentType = 0;
        /// The goods type and id of what the book makes.
        unsigned itemType = 0;
        unsigned itemId = 0;
        unsigned mergeConsumeTimes = 0;
        std::string vsNpcHint;
        std::string vsPersonHint;
        std::string iconPic;
        unsigned spare = 0;
    };

    /// By fragment id. The manager owns them.
    std::map<unsigned, FragmentItem*> fragments;

    unsigned getFragmentBookItemSize() const { return static_cast<unsigned>(fragments.size()); }
};

inline Cells& operator>>(Cells& cells, FragmentBookTable::FragmentItem& row) {
    return cells >> row.fragmentId >> row.name >> row.quanlity >> row.fragmentType >> row.itemType >> row.itemId >>
           row.mergeConsumeTimes >> row.vsNpcHint >> row.vsPersonHint >> row.iconPic >> row.spare;
}

class FragmentBookTableManager
    : public KeyedTable<FragmentBookTableManager, &FragmentBookTable::FragmentItem::fragmentId> {
public:
    using FragmentItem = FragmentBookTable::FragmentItem;
    using BooksByItemId = std::map<unsigned, FragmentBookTable>;

    FragmentBookTableManager() { init("FragmentBooks.txt"); }

    FragmentItem* getFragmentItemByFragmentId(unsigned id) { return find(id); }
    BooksByItemId* getFragmentBookTableItemListByItemType(unsigned itemType);
    FragmentBookTable* getFragmentBookTableByTypeAndItemId(unsigned itemType, unsigned itemId);
    unsigned getRandomFragmentId() const { return randomId(); }

private:
    void store(FragmentItem&& row) override;
    void clear() override;

    std::map<unsigned, BooksByItemId> mBooksByItemType;
    /// Rows whose id was taken already. Only their books lead to them.
    std::list<FragmentItem> mShadowed;
};
