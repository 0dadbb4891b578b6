/*
 * Measures the text with a first vsnprintf that writes nothing, then formats again into a string
 * of exactly that length.
 */
#include "engine/base/Format.h"

#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, va_list arguments) {
    // Reading a va_list uses it up, so measuring works on a copy and leaves `arguments` for the
    // second pass.
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);
    if (length <= 0) return {};

    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace engine
