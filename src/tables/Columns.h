#pragma once

#include <map>
#include <string>
#include <vector>

#include "tables/Cells.h"

/// A column whose cell is converted on the way to its field: `cells >> converted(row.levelupRate, toRate)`.
/// A missing cell leaves the field alone.
template <class Field, class Cell>
struct ConvertedColumn {
    Field& field;
    Field (*convert)(const Cell&);
};

template <class Field, class Cell>
ConvertedColumn<Field, Cell> converted(Field& field, Field (*convert)(const Cell&)) {
    return {field, convert};
}

template <class Field, class Cell>
Cells& operator>>(Cells& cells, ConvertedColumn<Field, Cell> column) {
    Cell cell{};
    if (cells >> cell) column.field = column.convert(cell);
    return cells;
}

/// Values by attribute type.
using Attributes = std::map<unsigned, unsigned>;

/// A rate written in ten-thousandths. The division is in single precision.
double toRate(const unsigned& tenThousandths);

/// Numbers separated by "," or "_". A piece that is no number counts as 0; an empty text holds none.
std::vector<unsigned> toNumbers(const std::string& text);

/// The same numbers taken as pairs of type and value. A type's first pair stays; a number left over is dropped.
Attributes toAttributes(const std::string& text);
