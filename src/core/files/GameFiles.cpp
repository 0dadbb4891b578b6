#include "core/files/GameFiles.h"

#include <unistd.h>

#include "engine/files/Disk.h"

std::optional<std::string> getFileData(const std::string& name, engine::IfMissing ifMissing, uint16_t* crc) {
    return engine::FileUtils::instance().getFileData(name, ifMissing, crc);
}

bool saveFileInPath(const std::string& path, std::string_view bytes) { return engine::disk::write(path, bytes); }

bool game_rmdir(const std::string& path) { return ::rmdir(path.c_str()) == 0; }

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xFF\xFE";
    return text.substr(0, kMark.size()) == kMark ? text.substr(kMark.size()) : text;
}
