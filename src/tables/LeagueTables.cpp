/*
 * Reads a cabin seat's row, whose last two cells are lists with separators of their own.
 */
#include "tables/LeagueTables.h"

#include "core/text/GameMaths.h"
#include "core/text/StringConverter.h"
#include "tables/Columns.h"

namespace {

std::vector<unsigned> toCommaList(const std::string& text) {
    std::vector<unsigned> numbers;
    for (const std::string& piece : GameMaths::split(text, ",")) {
        // Each piece adds exactly one number, so a number's position matches its piece in the
        // text: "5,7" gives 5 at 0 and 7 at 1.
        numbers.push_back(StringConverter::parseUnsignedInt(piece, 0));
    }
    return numbers;
}

std::vector<std::string> toSemicolonList(const std::string& text) { return GameMaths::split(text, ";"); }

}  // namespace

Cells& operator>>(Cells& cells, CabinSeatItem& row) {
    return cells >> row.id >> row.cabinId >> row.position >> row.texts >> row.values >>
           converted(row.numberList, toCommaList) >> converted(row.textList, toSemicolonList);
}
