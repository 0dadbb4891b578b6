#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list. A dictionary keeps its entries in the file's order.
struct Property {
    enum class Kind { String, Number, Boolean, Array, Dictionary };

    Kind kind = Kind::String;
    std::string key;              ///< Its key, when it is an entry of a dictionary.
    std::string text;             ///< A string, a number as it is written, or "true" or "false".
    std::vector<Property> items;  ///< The contents of an array or a dictionary.

    /// A dictionary's first entry with that key, or null.
    const Property* find(std::string_view wanted) const;
};

/// The dictionary at the top of the file `name`. Nothing, after one log line, when the file is no such list.
std::optional<Property> loadPropertyList(const std::string& name);

}  // namespace engine
