#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/files/FileUtils.h"

/// A whole file, found through the search paths and decoded; nothing when it cannot be read. `crc` receives the
/// CRC-16 of the bytes as they are stored.
std::optional<std::string> getFileData(const std::string& name,
                                       engine::IfMissing ifMissing = engine::IfMissing::StayQuiet,
                                       uint16_t* crc = nullptr);

/// Replaces the file whole or not at all, creating the folders that lead to it. False on any failure.
[[nodiscard]] bool saveFileInPath(const std::string& path, std::string_view bytes);

/// Removes an empty folder. False when it is still there, or never was.
bool game_rmdir(const std::string& path);

/// Free bytes on the external storage; 0 when unknown.
uint64_t game_getFreeSpace();

/// `text` without the bytes FF FE, which some editors put at the start of the game's text files.
std::string_view withoutByteOrderMark(std::string_view text);
