// The desktop's log: standard error. A phone build replaces this file.

#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/base/Format.h"

namespace engine {
namespace {

void writeLine(std::string line) {
    if (line.empty() || line.back() != '\n') line += '\n';
    // One write for the whole line, so that threads do not mix theirs.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void log(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    writeLine(formatList(format, arguments));
    va_end(arguments);
}

void logTagged(const char* tag, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    writeLine(std::string(tag) + ": " + formatList(format, arguments));
    va_end(arguments);
}

}  // namespace engine
