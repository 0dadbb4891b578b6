#include "core/text/StringConverter.h"

#include <array>
#include <iomanip>
#include <sstream>

#include "core/text/GameMaths.h"

namespace {

template <class Number>
std::string format(Number value, int width, char fill, StringConverter::Flags flags, int precision = 6) {
    std::ostringstream stream;
    stream.setf(flags);
    // A stream starts out decimal, and would ignore another base that is merely added.
    if (const auto base = flags & std::ios::basefield) stream.setf(base, std::ios::basefield);
    stream << std::setprecision(precision) << std::setfill(fill) << std::setw(width) << value;
    return stream.str();
}

template <class... Numbers>
std::string formatFields(Numbers... fields) {
    std::ostringstream stream;
    ((stream << ' ' << std::fixed << fields), ...);
    return stream.str().substr(1);
}

template <class Number>
Number parse(const std::string& text, Number fallback) {
    std::istringstream stream(text);
    Number value{};
    return stream >> value ? value : fallback;
}

template <class Number, size_t Count>
std::array<Number, Count> parseFields(const std::string& text) {
    std::istringstream stream(text);
    std::array<Number, Count> fields{};
    for (Number& field : fields) stream >> field;
    return fields;
}

void parseList(const std::string& text, std::string_view delimiters, std::vector<unsigned>& numbers) {
    for (const std::string& field : GameMaths::split(text, delimiters)) numbers.push_back(parse(field, 0U));
}

}  // namespace

std::string StringConverter::toString(float value, int precision, int width, char fill, Flags flags) {
    return format(value, width, fill, flags, precision);
}

std::string StringConverter::toString(int value, int width, char fill, Flags flags) {
    return format(value, width, fill, flags);
}

std::string StringConverter::toString(unsigned value, int width, char fill, Flags flags) {
    return format(value, width, fill, flags);
}

std::string StringConverter::toString(long value, int width, char fill, Flags flags) {
    return format(value, width, fill, flags);
}

std::string StringConverter::toString(unsigned long value, int width, char fill, Flags flags) {
    return format(value, width, fill, flags);
}

std::string StringConverter::toString(long long value, int width, char fill, Flags flags) {
    return format(value, width, fill, flags);
}

std::string StringConverter::toString(bool value, bool yesNo) {
    if (yesNo) return value ? "yes" : "no";
    return value ? "true" : "false";
}

std::string StringConverter::toString(const engine::Rect& rect) {
    return formatFields(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
}

std::string StringConverter::toString(const engine::Size& size) { return formatFields(size.width, size.height); }

std::string StringConverter::toString(const engine::Point& point) { return formatFields(point.x, point.y); }

std::string StringConverter::toString(const engine::Color3B& color) {
    return formatFields(int{color.r}, int{color.g}, int{color.b});
}

float StringConverter::parseReal(const std::string& text, float fallback) { return parse(text, fallback); }

int StringConverter::parseInt(const std::string& text, int fallback) { return parse(text, fallback); }

unsigned StringConverter::parseUnsignedInt(const std::string& text, unsigned fallback) { return parse(text, fallback); }

long StringConverter::parseLong(const std::string& text, long fallback) { return parse(text, fallback); }

int64_t StringConverter::parseInt64(const std::string& text, int64_t fallback) { return parse(text, fallback); }

unsigned long StringConverter::parseUnsignedLong(const std::string& text, unsigned long fallback) {
    return parse(text, fallback);
}

size_t StringConverter::parseSizeT(const std::string& text, size_t fallback) { return parse(text, fallback); }

bool StringConverter::parseBool(const std::string& text, bool fallback) {
    if (text == "true" || text == "yes" || text == "1") return true;
    if (text == "false" || text == "no" || text == "0") return false;
    return fallback;
}

engine::Rect StringConverter::parseRect(const std::string& text) {
    const auto [x, y, width, height] = parseFields<float, 4>(text);
    return {{x, y}, {width, height}};
}

engine::Point StringConverter::parsePoint(const std::string& text) {
    const auto [x, y] = parseFields<float, 2>(text);
    return {x, y};
}

engine::Size StringConverter::parseSize(const std::string& text) {
    const auto [width, height] = parseFields<float, 2>(text);
    return {width, height};
}

engine::Color3B StringConverter::parseColor3B(const std::string& text) {
    const auto [red, green, blue] = parseFields<int, 3>(text);
    return {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}

void StringConverter::parseVectorForUnderline(const std::string& text, std::vector<unsigned>& numbers) {
    parseList(text, "_", numbers);
}

void StringConverter::parseVector(const std::string& text, std::vector<unsigned>& numbers) {
    parseList(text, "_,", numbers);
}

void StringConverter::parseVectorForColon(const std::string& text, std::vector<unsigned>& numbers) {
    parseList(text, ":", numbers);
}
