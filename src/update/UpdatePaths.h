#pragma once

#include <string>

#include "engine/files/FileUtils.h"

/// What the update flow keeps in the writable directory.
namespace updatePaths {

inline std::string inWritable(const char* name) { return engine::FileUtils::instance().getWritablePath() + name; }

inline std::string directory() { return inWritable("update"); }
inline std::string serverList() { return inWritable("_tempServerList.cfg"); }
inline std::string updateList() { return inWritable("_tempUpdateList.cfg"); }
/// An updated configuration, which counts when the update directory has none.
inline std::string fallbackConfig() { return inWritable("_tempConfigFile.cfg"); }

}  // namespace updatePaths
