/*
 * Thin functions over the engine's file classes and the system calls for folders and storage,
 * which report failure through their results.
 */
#include "core/files/GameFiles.h"

#include <sys/statfs.h>
#include <unistd.h>

#include "engine/files/Disk.h"
#include "engine/host/Folders.h"

std::optional<std::string> getFileData(const std::string& name, engine::IfMissing ifMissing, uint16_t* crc) {
    return engine::FileUtils::instance().getFileData(name, ifMissing, crc);
}

bool saveFileInPath(const std::string& path, std::string_view bytes) { return engine::disk::write(path, bytes); }

bool game_rmdir(const std::string& path) { return ::rmdir(path.c_str()) == 0; }

uint64_t game_getFreeSpace() {
    struct statfs storage {};
    if (::statfs(engine::getAppExternalStoragePath().c_str(), &storage) != 0) return 0;
    // Widened before the multiplication, so that a 32-bit block count cannot overflow.
    return uint64_t{storage.f_bfree} * storage.f_bsize;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xFF\xFE";
    // The result points into the caller's bytes, which must outlive it. `substr` takes only what
    // is there, so a text of one byte passes unchanged.
    return text.substr(0, kMark.size()) == kMark ? text.substr(kMark.size()) : text;
}
