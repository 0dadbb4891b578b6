/*
 * Turns the XML of a property list into a tree of values. Reading a value and reading the items of
 * a container call each other down the tree, with a depth that limits the recursion. The first
 * problem is reported where it occurs, and the failure passes up through every level, so a partly
 * read list is not handed out.
 */
#include "engine/files/PropertyList.h"

#include "engine/files/Xml.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 64;

bool readValue(const XmlFile& file, pugi::xml_node element, int depth, Property& value);

// Returns false so that a reader can report and fail in one statement.
bool refuse(const XmlFile& file, pugi::xml_node element, const std::string& problem) {
    file.report(element, problem);
    return false;
}

// The caller has to set the kind of `value` first, since it decides whether items come with keys.
bool readItems(const XmlFile& file, pugi::xml_node parent, int depth, Property& value) {
    // The top dictionary has depth 0 and its items depth 1. A container at depth 64 is still read,
    // and one at 65 is refused.
    if (depth > kMaxDepth) return refuse(file, parent, "nested too deeply");
    for (auto element = parent.first_child(); element; element = element.next_sibling()) {
        // Comments and other nodes that are not elements are passed over.
        if (element.type() != pugi::node_element) continue;
        // The reference holds during the recursion, which adds to the item's own list and not to
        // this one.
        Property& item = value.items.emplace_back();
        if (value.kind == Property::Kind::Dictionary) {
            if (std::string_view(element.name()) != "key" || !element.next_sibling()) {
                return refuse(file, element, "expected a <key> and its value");
            }
            item.key = element.child_value();
            // Steps from the key to its value; the loop's own step then leads to the next key.
            element = element.next_sibling();
        }
        if (!readValue(file, element, depth + 1, item)) return false;
    }
    return true;
}

bool readValue(const XmlFile& file, pugi::xml_node element, int depth, Property& value) {
    const std::string tag = element.name();
    if (tag == "dict" || tag == "array") {
        value.kind = tag == "dict" ? Property::Kind::Dictionary : Property::Kind::Array;
        return readItems(file, element, depth, value);
    }
    if (tag == "true" || tag == "false") {
        value.kind = Property::Kind::Boolean;
        value.text = tag;
    } else if (tag == "string" || tag == "integer" || tag == "real") {
        value.kind = tag == "string" ? Property::Kind::String : Property::Kind::Number;
        // Numbers are kept as text and not checked here. An empty element gives an empty text.
        value.text = element.child_value();
    } else {
        return refuse(file, element, "unknown value <" + tag + ">");
    }
    return true;
}

}  // namespace

const Property* Property::find(std::string_view wanted) const {
    if (kind != Kind::Dictionary) return nullptr;
    // Entries are searched in the file's order, so a repeated key gives its first value.
    for (const Property& item : items) {
        if (item.key == wanted) return &item;
    }
    return nullptr;
}

std::optional<Property> loadPropertyList(const std::string& name) {
    const auto file = XmlFile::load(name);
    if (!file) return std::nullopt;

    const pugi::xml_node top = file->root().child("dict");
    if (!top) file->report(file->root(), "expected a <plist> that holds a <dict>");
    Property list;
    // `top` is tested first, so a missing dictionary, reported above, is not reported a second
    // time as an unknown value.
    return top && readValue(*file, top, 0, list) ? std::optional(std::move(list)) : std::nullopt;
}

}  // namespace engine
