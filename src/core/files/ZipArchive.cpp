/*
 * Unpacks a zip archive in the order of its entries. For each one `unpackZip` reads the header,
 * checks the name before it builds a path from it, creates the folder or writes the file, and then
 * reports progress. File contents go through a replacement that is committed last, after the whole
 * entry has been read and its checksum has matched.
 */
#include "core/files/ZipArchive.h"

#include <minizip/unzip.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "core/text/GameMaths.h"
#include "engine/base/Handle.h"
#include "engine/files/Disk.h"

namespace {

constexpr size_t kLongestName = 512;
constexpr size_t kChunkSize = 8192;

struct Entry {
    std::string name;
    uint64_t size;
};

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

bool staysInside(const std::string& name) {
    // A zero byte would cut the path short once it is passed on as a C string, so the name checked
    // would not be the name opened.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    const auto components = GameMaths::split(name, "/");
    return std::find(components.begin(), components.end(), "..") == components.end();
}

/// Such a file would be lost as soon as the one that it is named after is written.
bool isNamedLikeDraft(std::string_view name) {
    constexpr std::string_view kDraft = engine::disk::Replacement::kDraftExtension;
    return name.size() >= kDraft.size() && name.substr(name.size() - kDraft.size()) == kDraft;
}

std::optional<Entry> currentEntry(unzFile archive) {
    unz_file_info64 info{};
    char name[kLongestName + 1];
    if (unzGetCurrentFileInfo64(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) return {};
    // The string is built from this length, so it must not exceed what the buffer holds. Zero
    // bytes inside the name survive for `staysInside` to find.
    if (info.size_filename > kLongestName) return {};
    return Entry{{name, info.size_filename}, info.uncompressed_size};
}

bool extractFile(unzFile archive, const std::string& path, uint64_t size) {
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    // For "out/a/b.txt" this looks for "out/a/.", which exists only if "out/a" is a folder.
    if (!exists(folder + ".") || unzOpenCurrentFile(archive) != UNZ_OK) return false;

    engine::disk::Replacement file(path);
    char chunk[kChunkSize];
    // An entry of size 0 skips the loop and still becomes an empty file. A count of 0 inside the
    // loop means that the data ended before the stated size.
    for (uint64_t left = size; left > 0;) {
        const int count = unzReadCurrentFile(archive, chunk, sizeof chunk);
        if (count <= 0 || !file.append({chunk, static_cast<size_t>(count)})) return false;
        left -= count;
    }
    // Closing is what checks the CRC.
    return unzCloseCurrentFile(archive) == UNZ_OK && file.commit();
}

}  // namespace

bool unpackZip(const std::string& zipPath, const std::string& prefix, const ZipProgress& progress) {
    const engine::Handle<void, unzClose> archive(unzOpen64(zipPath.c_str()));
    unz_global_info64 info{};
    if (!archive || unzGetGlobalInfo64(archive.get(), &info) != UNZ_OK) return false;
    progress.begin(static_cast<int>(info.number_entry));

    for (uint64_t number = 1; number <= info.number_entry; ++number) {
        // A newly opened archive already stands at its first entry.
        if (number > 1 && unzGoToNextFile(archive.get()) != UNZ_OK) return false;
        const auto entry = currentEntry(archive.get());
        if (!entry || !staysInside(entry->name) || isNamedLikeDraft(entry->name)) return false;
        const std::string path = prefix + entry->name;
        if (!(path.back() == '/' ? createOpenFolder(path) : extractFile(archive.get(), path, entry->size)))
            return false;
        progress.update(static_cast<int>(number), path);
    }
    return true;
}

bool createOpenFolder(const std::string& path) {
    // The mode is set afterwards because the creation mask belongs to all threads.
    constexpr mode_t kOpenToAll = 0777;
    // `mkdir` takes away the bits in the creation mask: under 022, 0777 would become 0755. It
    // makes one level only, so the parent must exist. A path that exists already keeps its mode.
    return exists(path) || (::mkdir(path.c_str(), kOpenToAll) == 0 && ::chmod(path.c_str(), kOpenToAll) == 0);
}
