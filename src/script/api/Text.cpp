/*
 * Registers string utilities and number formatting for Lua. The formatting functions take numbers
 * and flags in the form scripts hold them, check width and precision, unbox the values and pass
 * them to StringConverter::toString. The variants without flags call the full ones with empty
 * flags, so the size check is written once. All of it is offered under the single script name
 * toString, where the order of registration decides which overload a call reaches.
 */
#include <stdexcept>

#include "core/text/GameMaths.h"
#include "core/text/StringConverter.h"
#include "engine/lua/Module.h"
#include "script/api/Families.h"

namespace {

using namespace engine;
using namespace engine::lua;

/// Scripts see these two as objects, not as numbers.
struct BoxedInt64 {
    // The struct makes this a C++ type apart from int and float, so its overloads cannot be
    // confused with theirs. It also keeps every digit: a double is exact for whole numbers only up
    // to 2 to the power of 53.
    long long value;
};
struct BoxedFlags {
    StringConverter::Flags value;
};

/// A width or a precision decides how much memory the text takes.
int checkedDigits(int digits) {
    // 65536: a width of 65536 is accepted and 65537 throws before any text is built.
    constexpr int kMaxDigits = 1 << 16;
    if (digits > kMaxDigits) throw std::out_of_range("width or precision too large");
    return digits;
}

// Precision comes before width here, whereas the integer forms have no precision, so the second
// argument means something different in each.
std::string formatFloat(float value, int precision, int width, char fill, BoxedFlags flags) {
    return StringConverter::toString(value, checkedDigits(precision), checkedDigits(width), fill, flags.value);
}

std::string formatInt(int value, int width, char fill, BoxedFlags flags) {
    return StringConverter::toString(value, checkedDigits(width), fill, flags.value);
}

// Takes the box by value and formats the long long inside it, so the whole 64-bit range is kept.
std::string formatInt64(BoxedInt64 number, int width, char fill, BoxedFlags flags) {
    return StringConverter::toString(number.value, checkedDigits(width), fill, flags.value);
}

// Rect, Size, Point and Color3B each get an instantiation, which gives the registration one
// definite function where StringConverter::toString alone would name a whole set of overloads.
template <class Value>
std::string formatFields(const Value& value) {
    return StringConverter::toString(value);
}

void bindStringConverter(Module& module) {
    // The empty braces build a BoxedFlags with a value-initialised member, so no formatting flag
    // is set.
    const auto plainFloat = [](float value, int precision, int width, char fill) {
        return formatFloat(value, precision, width, fill, {});
    };
    // With the defaults 0 and a space, toString(5) from a script becomes formatInt(5, 0, ' ', {}).
    const auto plainInt = [](int value, int width, char fill) { return formatInt(value, width, fill, {}); };
    const auto plainInt64 = [](BoxedInt64 value, int width, char fill) { return formatInt64(value, width, fill, {}); };
    // Registers both boxes under their script names, so that the overloads below can tell such an
    // object from a plain number.
    module.opaque<BoxedInt64>("int64_t").opaque<BoxedFlags>("std::ios::fmtflags");
    // Later overloads win, so up to three numbers make an integer, and only four a real number.
    module.type<StringConverter>("StringConverter")
        .function("toString", plainFloat, defaults(6, 0, ' '))
        .function("toString", formatFloat)
        .function("toString", plainInt, defaults(0, ' '))
        .function("toString", formatInt)
        .function("toString", plainInt64, defaults(0, ' '))
        .function("toString", formatInt64)
        .function(
            "toString", [](bool value, bool yesNo) { return StringConverter::toString(value, yesNo); }, defaults(false))
        .function("toString", formatFields<Rect>)
        .function("toString", formatFields<Size>)
        .function("toString", formatFields<Point>)
        .function("toString", formatFields<Color3B>)
        .function("parseRect", &StringConverter::parseRect)
        .function("parsePoint", &StringConverter::parsePoint)
        .function("parseSize", &StringConverter::parseSize)
        .function("parseColor3B", &StringConverter::parseColor3B);
}

// Everything is registered with function, so scripts need no GameMaths object. formatTimeToDate
// goes through a lambda that fixes its script form to a single int.
void bindGameMaths(Module& module) {
    module.type<GameMaths>("GameMaths")
        .function("stringAutoReturn", &GameMaths::stringAutoReturn)
        .function("stringAutoReturnForLua", &GameMaths::stringAutoReturnForLua)
        .function("stringCutWidthLen", &GameMaths::stringCutWidthLen)
        .function("calculateStringCharacters", &GameMaths::calculateStringCharacters)
        .function("getStringSubCharacters", &GameMaths::getStringSubCharacters)
        .function("replaceStringWithBlank", &GameMaths::replaceStringWithBlank)
        .function("replaceStringWithCharacter", &GameMaths::replaceStringWithCharacter)
        .function("replaceStringWithCharacterAll", &GameMaths::replaceStringWithCharacterAll)
        .function("replaceStringOneForLua", &GameMaths::replaceStringOneForLua)
        .function("replaceStringTwoForLua", &GameMaths::replaceStringTwoForLua)
        .function("readStringToMap", &GameMaths::readStringToMap)
        .function("formatSecondsToTime", &GameMaths::formatSecondsToTime)
        .function("formatTimeToDate", [](int time) { return GameMaths::formatTimeToDate(time); })
        .function("isStringHasUTF8mb4", &GameMaths::isStringHasUTF8mb4)
        .function("hasSubString", &GameMaths::hasSubString)
        .function("ReverseAuto", &GameMaths::ReverseAuto);
}

}  // namespace

void api::bindText(Module& module) {
    bindGameMaths(module);
    bindStringConverter(module);
}
