#pragma once

#include "tables/Table.h"

/// A table of one number, the row's `param`, for each level. A level without a row counts as 0.
template <class Manager, auto level>
class LevelParamTable : public KeyedTable<Manager, level> {
public:
    /// The sum over the levels from 1 up to, but not including, `end`.
    unsigned getTotalParamByLevel(unsigned end) const {
        unsigned total = 0;
        for (const auto& [key, row] : this->mRows) {
            if (key >= 1 && key < end) total += row.param;
        }
        return total;
    }
};
