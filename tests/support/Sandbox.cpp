/*
 * Gives a test its own folders on disk and points the engine's global file utilities at them. The
 * constructor makes the root, then the two folders in it, and only then opens the package.
 * Whatever changes the files later also purges the cached entries, so that lookups made before do
 * not outlive the change.
 */
#include "support/Sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/files/Disk.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Package.h"
#include "support/Paths.h"

namespace fs = std::filesystem;

namespace {

void put(const std::string& path, std::string_view content) {
    if (!engine::disk::write(path, content)) throw std::runtime_error("cannot write " + path);
    engine::FileUtils::instance().purgeCachedEntries();
}

}  // namespace

Sandbox::Sandbox() : mRoot(fs::temp_directory_path() / "kelvaris-XXXXXX") {
    // Replaces the X's in mRoot in place, so package() and home() are right only after this call.
    if (!::mkdtemp(mRoot.data())) throw std::runtime_error("cannot create " + mRoot);
    fs::create_directory(package());
    fs::create_directory(home());
    engine::package::open(package());
    engine::FileUtils::instance().setWritablePath(home());
    engine::FileUtils::instance().purgeCachedEntries();
}

Sandbox::~Sandbox() {
    // With an error code, remove_all reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(mRoot, ignored);
}

void Sandbox::addToPackage(const std::string& name, std::string_view content) const { put(package(name), content); }

void Sandbox::addToHome(const std::string& name, std::string_view content) const { put(home(name), content); }

void Sandbox::copyDemoPackage() const {
    // Files that a test has added before the copy win over the demo's.
    fs::copy(buildPath("package"), package(), fs::copy_options::recursive | fs::copy_options::skip_existing);
    engine::FileUtils::instance().purgeCachedEntries();
}

void Sandbox::addSearchPath(const std::string& folder) {
    auto paths = engine::FileUtils::instance().getSearchPaths();
    paths.push_back(folder);
    engine::FileUtils::instance().setSearchPaths(paths);
}
