/*
 * Joins a relative path to a root folder fixed at compile time.
 */
#include "support/Paths.h"

std::string sourcePath(const std::string& relative) { return SOURCE_DIR "/" + relative; }
std::string buildPath(const std::string& relative) { return BUILD_DIR "/" + relative; }
