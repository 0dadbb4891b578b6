/*
 * Collects a command's standard output through a pipe, and checks its status only once that output
 * has ended.
 */
#include "support/Shell.h"

#include <cstdio>
#include <stdexcept>

std::string shell(const std::string& command) {
    std::FILE* pipe = ::popen(command.c_str(), "re");
    std::string output;
    for (int letter = 0; pipe && (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    if (!pipe || ::pclose(pipe) != 0) throw std::runtime_error("failed: " + command);
    return output;
}
