#pragma once

#include <string>

#include "tables/Table.h"

/// How the main frame pushes and pops one page. A page without a row comes and goes at once.
struct PushPageItem {
    unsigned id = 0;
    std::string pageName;
    bool pushAnim = false;
    /// The page becomes the current one only when it has scaled in.
    bool waitScaleIn = false;
    bool popAnim = false;
    bool extraFlag = false;
    int blurType = 0;
};

inline Cells& operator>>(Cells& cells, PushPageItem& row) {
    return cells >> row.id >> row.pageName >> row.pushAnim >> row.waitScaleIn >> row.popAnim >> row.extraFlag >>
           row.blurType;
}

class PushPageTableManager : public KeyedTable<PushPageTableManager, &PushPageItem::id, Duplicates::LastWins> {
public:
    PushPageTableManager() { init("PushPage.txt"); }

    PushPageItem* getPushPageByName(const std::string& name) { return findBy(&PushPageItem::pageName, name); }
};
