#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/files/Xml.h"

namespace engine {

/// Ends the reading of a layout. The fault has been logged.
struct LayoutFault {};

/// The named sets of attributes of a styles file.
class LayoutStyles {
public:
    /// Throws LayoutFault.
    void load(const std::string& file);
    /// Null when there is no such style.
    pugi::xml_node find(const std::string& name) const;

private:
    std::unique_ptr<XmlFile> mFile;
};

/// An element of a layout file, whose attributes are read as values of the format's kinds. An attribute that it lacks
/// comes from its style, or else is nothing. A malformed one is logged, and LayoutFault is thrown.
class LayoutElement {
public:
    LayoutElement(const XmlFile& file, pugi::xml_node xml, const LayoutStyles& styles);

    std::string name() const { return mXml.name(); }
    std::vector<LayoutElement> children() const;

    std::optional<std::string> text(const char* attribute);
    std::string requiredText(const char* attribute);
    std::optional<bool> flag(const char* attribute);
    std::optional<float> number(const char* attribute);
    std::optional<int> integer(const char* attribute);
    std::optional<uint8_t> byte(const char* attribute);
    /// Empty when the attribute is absent.
    std::vector<float> numbers(const char* attribute);
    std::optional<Color3B> color(const char* attribute);
    std::optional<Point> pair(const char* attribute);

    /// Lengths, which may be shares of `whole`.
    std::optional<float> length(const char* attribute, float whole);
    std::optional<Point> point(const char* attribute, Size whole);
    std::optional<Size> size(const char* attribute, Size whole);

    /// The value that stands beside the attribute's word.
    template <class Value>
    std::optional<Value> choice(const char* attribute, std::initializer_list<std::pair<const char*, Value>> choices) {
        const auto word = text(attribute);
        if (!word) return std::nullopt;
        for (const auto& [name, value] : choices) {
            if (*word == name) return value;
        }
        failOn(attribute);
    }

    /// Fails on an attribute of the element's own that nothing has asked for, which is how a misspelt one shows.
    void rejectUnreadAttributes() const;
    [[noreturn]] void fail(const std::string& problem) const;
    [[noreturn]] void failOn(const char* attribute) const;

private:
    pugi::xml_attribute find(const char* attribute) const;
    /// One value for each of `wholes`; a single one in the text stands for all. Shares are refused where a whole is
    /// nothing.
    std::vector<float> lengths(const char* attribute, const std::vector<std::optional<float>>& wholes);

    const XmlFile& mFile;
    pugi::xml_node mXml;
    const LayoutStyles& mStyles;
    std::vector<pugi::xml_node> mSources;  ///< The element, its style, that style's style...
    std::set<std::string> mRead{"style"};
};

/// The blank-separated words of a text.
std::vector<std::string> wordsOf(const std::string& text);

}  // namespace engine
