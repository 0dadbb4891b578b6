// The desktop's log: standard error. A phone build replaces this file.

#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct UntakenLines {
    std::mutex mutex;
    std::optional<std::string> text;
};

UntakenLines& untaken() {
    static Immortal<UntakenLines> lines;
    return *lines;
}

void writeLine(std::string line) {
    if (line.empty() || line.back() != '\n') line += '\n';
    // One write for the whole line, so that threads do not mix theirs.
    std::fwrite(line.data(), 1, line.size(), stderr);

    const std::lock_guard lock(untaken().mutex);
    if (untaken().text) *untaken().text += line;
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

std::string takeLog() {
    const std::lock_guard lock(untaken().mutex);
    return std::exchange(untaken().text, "").value_or("");
}

}  // namespace engine
