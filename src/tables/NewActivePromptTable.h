/*
 * Loads the prompts and picks out those that match a level or a type. Selections come back as maps
 * from id to pointer, and the rows themselves stay in the table.
 */
#pragma once

#include <map>
#include <string>

#include "tables/Table.h"

/// A prompt that announces a feature which opens at a level.
struct NewActivePromptItem : engine::Trackable {
    unsigned itemID = 0;
    unsigned type = 0;
    int level = 0;
    std::string vlayPath;
    std::string pageName;
    std::string pageParam;
    int dropId = 0;
};

inline Cells& operator>>(Cells& cells, NewActivePromptItem& row) {
    return cells >> row.itemID >> row.type >> row.level >> row.vlayPath >> row.pageName >> row.pageParam >> row.dropId;
}

class NewActivePromptTableManager : public KeyedTable<NewActivePromptTableManager, &NewActivePromptItem::itemID> {
public:
    using Prompts = std::map<unsigned, NewActivePromptItem*>;

    NewActivePromptTableManager() { init("NewActivePrompt.txt"); }

    NewActivePromptItem* getNewActivePromptItemByID(unsigned id) { return find(id); }

    // The level must be equal, not merely reached: a prompt for level 10 is left out when asked
    // for 11. A player who gains several levels at once is covered only by asking for each of
    // them.
    Prompts getNewAcrivePromptItemByLevel(int level, unsigned type) {
        return selectIf([&](const auto& row) { return row.level == level && row.type == type; });
    }

    /// Every prompt of this type, whatever its drop id.
    Prompts getNewAcrivePromptItemByDropId(int /*dropId*/, unsigned type) {
        return selectIf([&](const auto& row) { return row.type == type; });
    }

private:
    template <class Predicate>
    Prompts selectIf(Predicate matches) {
        // The map belongs to the caller, but its pointers lead into the table and must not outlive
        // its rows. It is empty when nothing matches.
        Prompts prompts;
        // Bound by reference so that the address taken is that of the stored row and not of a loop
        // copy.
        for (auto& [id, row] : mRows) {
            if (matches(row)) prompts[id] = &row;
        }
        return prompts;
    }
};
