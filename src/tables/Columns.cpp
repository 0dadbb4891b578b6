/*
 * Converts the text or number of a cell into the form that a row keeps.
 */
#include "tables/Columns.h"

#include "core/text/StringConverter.h"

double toRate(const unsigned& tenThousandths) { return static_cast<float>(tenThousandths) / 10000.0f; }

std::vector<unsigned> toNumbers(const std::string& text) {
    std::vector<unsigned> numbers;
    if (!text.empty()) StringConverter::parseVector(text, numbers);
    return numbers;
}

Attributes toAttributes(const std::string& text) {
    const std::vector<unsigned> numbers = toNumbers(text);
    Attributes attributes;
    // "1,10,2,20,3" gives 1 → 10 and 2 → 20.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) attributes.emplace(numbers[i], numbers[i + 1]);
    return attributes;
}
