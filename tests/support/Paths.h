#pragma once

#include <string>

/// The absolute path of a file of the repository.
std::string sourcePath(const std::string& relative);
/// The absolute path of a file in the build folder that this program was built in.
std::string buildPath(const std::string& relative);
