#pragma once

#include <cstdint>
#include <ios>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

/// Values to text and back. A parser reads the start of its text, ignores what follows, and never fails: it gives
/// the fallback, or 0 for each field that the text lacks.
class StringConverter {
public:
    using Flags = std::ios::fmtflags;

    /// Numbers are right-aligned in at least `width` characters; `flags` are added to a stream's usual ones.
    static std::string toString(float value, int precision = 6, int width = 0, char fill = ' ', Flags flags = {});
    static std::string toString(int value, int width = 0, char fill = ' ', Flags flags = {});
    static std::string toString(unsigned value, int width = 0, char fill = ' ', Flags flags = {});
    static std::string toString(long value, int width = 0, char fill = ' ', Flags flags = {});
    static std::string toString(unsigned long value, int width = 0, char fill = ' ', Flags flags = {});
    static std::string toString(long long value, int width = 0, char fill = ' ', Flags flags = {});
    /// "true" or "false"; with `yesNo`, "yes" or "no".
    static std::string toString(bool value, bool yesNo = false);
    /// The fields in their order, separated by spaces.
    static std::string toString(const engine::Rect& rect);
    static std::string toString(const engine::Size& size);
    static std::string toString(const engine::Point& point);
    static std::string toString(const engine::Color3B& color);

    static float parseReal(const std::string& text, float fallback = 0);
    static int parseInt(const std::string& text, int fallback = 0);
    static unsigned parseUnsignedInt(const std::string& text, unsigned fallback = 0);
    static long parseLong(const std::string& text, long fallback = 0);
    static int64_t parseInt64(const std::string& text, int64_t fallback = 0);
    static unsigned long parseUnsignedLong(const std::string& text, unsigned long fallback = 0);
    static size_t parseSizeT(const std::string& text, size_t fallback = 0);
    /// Knows exactly "true", "yes", "1" and "false", "no", "0".
    static bool parseBool(const std::string& text, bool fallback = false);

    static engine::Rect parseRect(const std::string& text);
    static engine::Point parsePoint(const std::string& text);
    static engine::Size parseSize(const std::string& text);
    /// Keeps the low 8 bits of each channel.
    static engine::Color3B parseColor3B(const std::string& text);

    /// Append one number for each field, 0 for an empty one. The fields end at "_", at "_" or ",", and at ":".
    static void parseVectorForUnderline(const std::string& text, std::vector<unsigned>& numbers);
    static void parseVector(const std::string& text, std::vector<unsigned>& numbers);
    static void parseVectorForColon(const std::string& text, std::vector<unsigned>& numbers);
};
