/*
 * Turns the attributes of a layout element into typed values. The getters go through text(), which
 * records the name as asked for and looks it up in the element and then along its chain of styles.
 * Numbers and lengths meet in lengths(), which splits the words and hands them to parseLength(). A
 * value that does not parse ends in failOn(), which logs and throws. Call rejectUnreadAttributes()
 * after all the getters that the element needs, or good attributes are refused.
 */
#include "engine/layout/LayoutElement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace engine {
namespace {

// Takes the whole text or nothing: "12px", " 5", "inf" and a number too large for the type all
// give nothing.
template <class Number, class... Format>
std::optional<Number> parse(std::string_view text, Format... format) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// "40", "50%", "100%-40" or "50%+12".
std::optional<float> parseLength(std::string_view text, std::optional<float> whole) {
    const size_t percent = text.find('%');
    if (percent == text.npos) return parse<float>(text);

    const auto share = parse<float>(text.substr(0, percent));
    const std::string_view rest = text.substr(percent + 1);
    std::optional<float> shift;
    if (rest.empty()) {
        shift = 0;
    } else if (rest[0] == '+' || rest[0] == '-') {
        // from_chars takes a minus but no plus, so just the plus is cut off.
        shift = parse<float>(rest.substr(rest[0] == '+' ? 1 : 0));
    }
    if (!whole || !share || !shift) return std::nullopt;
    // "50%+12" of 200 gives 200 * 50 / 100 + 12 = 112.
    return *whole * *share / 100 + *shift;
}

}  // namespace

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

void LayoutStyles::load(const std::string& file) {
    mFile = XmlFile::load(file);
    if (!mFile) throw LayoutFault();
}

pugi::xml_node LayoutStyles::find(const std::string& name) const {
    return mFile ? mFile->root().find_child_by_attribute("style", "name", name.c_str()) : pugi::xml_node();
}

LayoutElement::LayoutElement(const XmlFile& file, pugi::xml_node xml, const LayoutStyles& styles)
    : mFile(file), mXml(xml), mStyles(styles), mSources{xml} {
    // Looks for a style on the latest source, so a style may build on another. The check for
    // repeats is what ends a circle of them.
    while (const pugi::xml_attribute attribute = mSources.back().attribute("style")) {
        const std::string name = attribute.value();
        const pugi::xml_node style = styles.find(name);
        if (!style) fail("unknown style \"" + name + "\"");
        if (std::count(mSources.begin(), mSources.end(), style)) fail("style \"" + name + "\" starts from itself");
        mSources.push_back(style);
    }
}

std::vector<LayoutElement> LayoutElement::children() const {
    std::vector<LayoutElement> elements;
    for (const pugi::xml_node child : mXml.children()) {
        if (child.type() != pugi::node_element) fail("stray text in <" + name() + ">");
        elements.emplace_back(mFile, child, mStyles);
    }
    return elements;
}

std::optional<std::string> LayoutElement::text(const char* attribute) {
    // Noted even when the attribute turns out to be absent: asking is what counts.
    mRead.insert(attribute);
    const pugi::xml_attribute found = find(attribute);
    if (!found) return std::nullopt;
    return found.value();
}

std::string LayoutElement::requiredText(const char* attribute) {
    std::string value = text(attribute).value_or("");
    if (value.empty()) fail("<" + name() + "> needs " + attribute);
    return value;
}

std::optional<bool> LayoutElement::flag(const char* attribute) {
    return choice<bool>(attribute, {{"true", true}, {"false", false}});
}

std::optional<float> LayoutElement::number(const char* attribute) {
    // No whole is given, so a percentage is refused here.
    const auto values = lengths(attribute, {std::nullopt});
    return values.empty() ? std::nullopt : std::optional(values[0]);
}

std::optional<int> LayoutElement::integer(const char* attribute) {
    const auto digits = text(attribute);
    const auto value = digits ? parse<int>(*digits) : std::nullopt;
    if (digits && !value) failOn(attribute);
    return value;
}

std::optional<uint8_t> LayoutElement::byte(const char* attribute) {
    const auto value = integer(attribute);
    // Checked before the narrowing, which would turn 256 into 0.
    if (value && (*value < 0 || *value > 255)) failOn(attribute);
    return value;
}

std::vector<float> LayoutElement::numbers(const char* attribute) {
    // There are as many empty wholes as words, so lengths() accepts whatever count is written; a
    // blank text gives no values.
    const size_t count = wordsOf(text(attribute).value_or("")).size();
    return lengths(attribute, std::vector<std::optional<float>>(count));
}

std::optional<Color3B> LayoutElement::color(const char* attribute) {
    const auto code = text(attribute);
    if (!code) return std::nullopt;
    const auto value = code->size() == 7 && code->front() == '#' ? parse<uint32_t>(code->substr(1), 16) : std::nullopt;
    if (!value) failOn(attribute);
    // "#FF8000" leaves 255, 128 and 0 in the low bytes that the casts keep.
    return Color3B{uint8_t(*value >> 16), uint8_t(*value >> 8), uint8_t(*value)};
}

std::optional<Point> LayoutElement::pair(const char* attribute) {
    const auto values = lengths(attribute, {std::nullopt, std::nullopt});
    return values.empty() ? std::nullopt : std::optional(Point{values[0], values[1]});
}

std::optional<float> LayoutElement::length(const char* attribute, float whole) {
    const auto values = lengths(attribute, {whole});
    return values.empty() ? std::nullopt : std::optional(values[0]);
}

std::optional<Point> LayoutElement::point(const char* attribute, Size whole) {
    const auto values = lengths(attribute, {whole.width, whole.height});
    return values.empty() ? std::nullopt : std::optional(Point{values[0], values[1]});
}

std::optional<Size> LayoutElement::size(const char* attribute, Size whole) {
    const auto corner = point(attribute, whole);
    if (!corner) return std::nullopt;
    // "100%-40" of a parent 30 wide comes to -10, which is raised to 0.
    return Size{std::max(corner->x, 0.0f), std::max(corner->y, 0.0f)};
}

std::vector<float> LayoutElement::lengths(const char* attribute, const std::vector<std::optional<float>>& wholes) {
    const auto written = text(attribute);
    if (!written) return {};
    const std::vector<std::string> words = wordsOf(*written);
    // Past this check, no words means no wholes either, so the modulo below never divides by zero.
    if (words.size() != 1 && words.size() != wholes.size()) failOn(attribute);

    std::vector<float> values;
    for (size_t i = 0; i < wholes.size(); ++i) {
        // With wholes 200 and 100, the single word "50%" serves both and gives 100 and 50.
        const auto value = parseLength(words[i % words.size()], wholes[i]);
        if (!value) failOn(attribute);
        values.push_back(*value);
    }
    return values;
}

// The element's own attribute hides that of its style, and a style's hides that of the style it
// builds on.
pugi::xml_attribute LayoutElement::find(const char* attribute) const {
    for (const pugi::xml_node source : mSources) {
        if (const pugi::xml_attribute found = source.attribute(attribute)) return found;
    }
    return {};
}

// Looks at the element itself and not at its styles, so one style can serve elements that use
// different parts of it.
void LayoutElement::rejectUnreadAttributes() const {
    for (const pugi::xml_attribute attribute : mXml.attributes()) {
        if (!mRead.count(attribute.name())) fail("<" + name() + "> takes no " + attribute.name());
    }
}

void LayoutElement::fail(const std::string& problem) const {
    mFile.report(mXml, problem);
    throw LayoutFault();
}

void LayoutElement::failOn(const char* attribute) const {
    fail(std::string("bad ") + attribute + " \"" + find(attribute).value() + "\"");
}

}  // namespace engine
