/*
 * Keeps the table of targets, gives a new target the demo package and its search paths, and reads
 * seed files from folders of the repository.
 */
#include "fuzz/FuzzTarget.h"

#include <filesystem>

#include "engine/files/Disk.h"
#include "engine/files/FileUtils.h"
#include "support/Paths.h"

std::map<std::string, FuzzTarget::Factory>& FuzzTarget::all() {
    // Built on first use, since registrations in other source files run during static
    // initialisation, in no fixed order between files.
    static std::map<std::string, Factory> targets;
    return targets;
}

FuzzTarget::FuzzTarget() {
    files.copyDemoPackage();
    engine::FileUtils::instance().setSearchPaths({"", "txt", "vlay", "lua/protobuf"});
}

std::map<std::string, std::string> filesIn(const std::string& folder, const std::string& suffix) {
    std::map<std::string, std::string> contents;
    std::error_code noSuchFolder;
    // With the error code, a missing folder gives an empty map instead of an exception.
    for (const auto& file : std::filesystem::directory_iterator(sourcePath(folder), noSuchFolder)) {
        if (suffix.empty() || file.path().extension() == suffix) {
            contents[file.path().filename()] = engine::disk::read(file.path()).value();
        }
    }
    return contents;
}

Inputs withDemoFiles(Inputs inputs, const std::string& folder, const std::string& suffix) {
    const auto demoFiles = filesIn("demo/" + folder, suffix);
    EXPECT_FALSE(demoFiles.empty()) << folder << "/*" << suffix;
    for (const auto& [name, content] : demoFiles) inputs.push_back(content);
    return inputs;
}
