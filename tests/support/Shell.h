#pragma once

#include <string>

/// Runs a shell command and returns what it printed. A status other than 0 is thrown, which fails the test.
std::string shell(const std::string& command);
