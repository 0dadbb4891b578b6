/*
 * Turns a name into a full path, reads the bytes from the disk or the package, and decodes them.
 * Names that were found are remembered until the search paths or resolution folders change or the
 * memory is purged. One mutex guards the paths and that memory, while the reading and decoding run
 * outside it.
 */
#include "engine/files/FileUtils.h"

#include "engine/base/Immortal.h"
#include "engine/files/Crc16.h"
#include "engine/files/Disk.h"
#include "engine/files/Package.h"
#include "engine/host/MessageBox.h"

namespace engine {
namespace {

constexpr char kPlaceholderPicture[] = "mainScene/empty.png";

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }
bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
bool exists(const std::string& path) { return isAbsolute(path) ? disk::isFile(path) : package::contains(path); }

std::optional<std::string> readStored(const std::string& path) {
    return isAbsolute(path) ? disk::read(path) : package::read(path);
}

// An empty path stays empty: a slash would turn the package's root into the root of the disk.
std::string asFolder(const std::string& path) { return path.empty() || path.back() == '/' ? path : path + '/'; }

}  // namespace

FileUtils& FileUtils::instance() {
    static Immortal<FileUtils> files;
    return *files;
}

std::optional<std::string> FileUtils::getFileData(const std::string& name, IfMissing ifMissing, uint16_t* crc) {
    const auto path = locate(name);
    auto bytes = path ? readStored(*path) : std::nullopt;
    // This also covers a file that was found but could not be read. `crc` is then left as it was,
    // unless a placeholder is read.
    if (!bytes) return ifMissing == IfMissing::Notify ? reportMissing(name) : std::nullopt;

    // The checksum comes before decoding, which takes the bytes away.
    if (crc) *crc = crc16(*bytes);
    // The decoder is loaded once, so that the test and the call see the same one even if another
    // thread sets it between them.
    const Decoder decode = mDecoder;
    return decode ? decode(std::move(*bytes)) : std::move(bytes);
}

std::optional<std::string> FileUtils::reportMissing(const std::string& name) {
    // Names with ".msg" in them, or with no dot at all, go missing without a message box.
    if (contains(name, ".msg") || !contains(name, ".")) return std::nullopt;
    showMessageBox("Get data from file(" + name + ") failed!", "File Not Found");
    // The placeholder is read with the quiet default and without `crc`, so a missing placeholder
    // cannot lead back here.
    return contains(name, ".png") || contains(name, ".PNG") ? getFileData(kPlaceholderPicture) : std::nullopt;
}

std::string FileUtils::fullPathForFilename(const std::string& name) { return locate(name).value_or(name); }

bool FileUtils::isFileExist(const std::string& name) { return locate(name).has_value(); }

std::optional<std::string> FileUtils::locate(const std::string& name) {
    // Absolute names skip the search and the memory, and are checked on the disk each time.
    if (isAbsolute(name)) return exists(name) ? std::optional(name) : std::nullopt;

    const std::lock_guard lock(mMutex);
    if (const auto known = mFound.find(name); known != mFound.end()) return known->second;
    auto path = search(name);
    // Only finds are remembered. A missing name is searched for again at each call, so a file that
    // arrives later is noticed.
    if (path) mFound.emplace(name, *path);
    return path;
}

// The caller holds the mutex. With search paths "hd/" and "" and folders "x/" and "", the name
// "a.png" is tried as "hd/x/a.png", "hd/a.png", "x/a.png" and "a.png".
std::optional<std::string> FileUtils::search(const std::string& name) const {
    for (const auto& searchPath : mSearchPaths) {
        for (const auto& resolution : mResolutionFolders) {
            std::string path = searchPath;
            if (exists(path.append(resolution).append(name))) return path;
        }
    }
    return std::nullopt;
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    const std::lock_guard lock(mMutex);
    return mSearchPaths;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    const std::lock_guard lock(mMutex);
    mSearchPaths.clear();
    for (const auto& path : paths) mSearchPaths.push_back(asFolder(path));
    // A remembered path may no longer be the first match under the new search paths.
    mFound.clear();
}

// Folders are tried in the order they were added: "a" and then "b" gives "a/", "b/", "".
void FileUtils::addResolutionFolder(const std::string& folder) {
    const std::lock_guard lock(mMutex);
    mResolutionFolders.insert(mResolutionFolders.end() - 1, asFolder(folder));  // "" stays last
    mFound.clear();
}

void FileUtils::purgeCachedEntries() {
    const std::lock_guard lock(mMutex);
    mFound.clear();
}

std::string FileUtils::getWritablePath() const {
    const std::lock_guard lock(mMutex);
    return mWritablePath;
}

void FileUtils::setWritablePath(const std::string& path) {
    const std::lock_guard lock(mMutex);
    mWritablePath = asFolder(path);
}

}  // namespace engine
