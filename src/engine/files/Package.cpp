// The desktop's package: a folder. A phone build replaces this file with one that reads the archive.

#include "engine/files/Package.h"

#include "engine/base/Immortal.h"
#include "engine/files/Disk.h"

namespace engine::package {
namespace {

std::string& root() {
    static Immortal<std::string> folder;
    return *folder;
}

}  // namespace

void open(const std::string& location) { root() = location + '/'; }

bool contains(const std::string& path) { return !root().empty() && disk::isFile(root() + path); }

std::optional<std::string> read(const std::string& path) {
    return root().empty() ? std::nullopt : disk::read(root() + path);
}

}  // namespace engine::package
