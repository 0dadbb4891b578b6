#pragma once

#include <string>

namespace engine {

// Both are empty until the host names them, which it does before the launch.

/// Where the application's package lies.
const std::string& getApkPath();
const std::string& getAppExternalStoragePath();

}  // namespace engine
