/*
 * Groups fragments into books while rows are stored, first by the item type and then by the item
 * id they make. Books hold plain pointers to fragments, so they must be emptied whenever the rows
 * are.
 */
#include "tables/FragmentBookTable.h"

auto FragmentBookTableManager::getFragmentBookTableItemListByItemType(unsigned itemType) -> BooksByItemId* {
    const auto found = mBooksByItemType.find(itemType);
    return found == mBooksByItemType.end() ? nullptr : &found->second;
}

FragmentBookTable* FragmentBookTableManager::getFragmentBookTableByTypeAndItemId(unsigned itemType, unsigned itemId) {
    BooksByItemId* books = getFragmentBookTableItemListByItemType(itemType);
    return books && books->count(itemId) ? &books->at(itemId) : nullptr;
}

void FragmentBookTableManager::store(FragmentItem&& row) {
    const unsigned id = row.fragmentId;
    // Looked up before the base class stores the row, since afterwards the id would be found every
    // time. The row is copied here because the next step moves from it, and a list keeps the
    // copy's address stable as it grows.
    FragmentItem* shadowed = find(id) ? &mShadowed.emplace_back(row) : nullptr;
    KeyedTable::store(std::move(row));
    FragmentItem* fragment = shadowed ? shadowed : find(id);
    mBooksByItemType[fragment->itemType][fragment->itemId].fragments.emplace(id, fragment);
}

void FragmentBookTableManager::clear() {
    mBooksByItemType.clear();
    mShadowed.clear();
    KeyedTable::clear();
}
