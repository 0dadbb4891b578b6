/*
 * Sets the folders in which the engine looks for files: the package's alone, or the update's ahead
 * of them. initSearchPath has to run before either switch, while the engine has only its own
 * paths, because the copy saved there goes into every list set later. A switch replaces the whole
 * list, so repeating it adds no duplicates.
 */
#include "core/files/EncodedResources.h"
#include "engine/base/Immortal.h"
#include "update/SeverConsts.h"
#include "update/UpdatePaths.h"

using engine::FileUtils;

namespace {

using Paths = std::vector<std::string>;

constexpr const char* kPackagedFolders[] = {"lua",          "vlay", "txt",          "audio",        "xml",     "battle",
                                            "lua/protobuf", "UI",   "UI/MainScene", "UI/Adventure", "tutorial"};
// Appended directly to the update directory, which has no closing slash. The empty one stands for
// that directory itself.
constexpr const char* kUpdateFolders[] = {"",        "/lua",          "/vlay", "/txt",          "/audio",
                                          "/battle", "/lua/protobuf", "/UI",   "/UI/MainScene", "/UI/Adventure"};

/// The engine's own search paths, as they were before the game added any.
Paths& savedPaths() {
    static engine::Immortal<Paths> paths(FileUtils::instance().getSearchPaths());
    return *paths;
}

void searchPackageAfter(Paths paths) {
    paths.insert(paths.end(), savedPaths().begin(), savedPaths().end());
    paths.insert(paths.end(), std::begin(kPackagedFolders), std::end(kPackagedFolders));
    FileUtils::instance().setSearchPaths(paths);
}

}  // namespace

void SeverConsts::initSearchPath() {
    FileUtils& files = FileUtils::instance();
    files.setDecodeBufferFun(getEncodeBuffer);
    savedPaths() = files.getSearchPaths();
    files.purgeCachedEntries();
}

void SeverConsts::setOriginalSearchPath() { searchPackageAfter({}); }

void SeverConsts::setAdditionalSearchPath() {
    Paths updated;
    for (const char* folder : kUpdateFolders) updated.push_back(updatePaths::directory() + folder);
    searchPackageAfter(std::move(updated));
}

std::string SeverConsts::getUpdateDirectory() { return updatePaths::directory(); }
