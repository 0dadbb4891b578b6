#pragma once

#include <string>

#include "tables/Table.h"

/// The text shown for one of the server's error codes.
struct ErrMsgItem {
    unsigned id = 0;
    std::string msg;
};

inline Cells& operator>>(Cells& cells, ErrMsgItem& row) { return cells >> row.id >> row.msg; }

class ErrMsgTableManager : public KeyedTable<ErrMsgTableManager, &ErrMsgItem::id> {
public:
    ErrMsgTableManager() { init("ErrorCode.txt"); }

    ErrMsgItem* getErrMsgItemByID(unsigned code) { return find(code); }
};
