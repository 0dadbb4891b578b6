#pragma once

#include <string>

namespace engine {

/// Writes one line to the log, formatted as by printf. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Like `log`, under a tag by which a phone's log can be filtered.
[[gnu::format(printf, 2, 3)]] void logTagged(const char* tag, const char* format, ...);

/// The lines logged since the last call, for a host that waits for one. Nothing is kept before the first call.
std::string takeLog();

}  // namespace engine
