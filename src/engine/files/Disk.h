#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Plain access to the file system: no search paths, no decoding. Any thread may call these.
namespace engine::disk {

/// Whether `path` names a regular file.
bool isFile(const std::string& path);

std::optional<std::string> read(const std::string& path);

/// Creates the missing folders that lead to the file `path`, for this user alone.
bool createParentFolders(const std::string& path);

/// Replaces the file whole or not at all, creating the folders that lead to it.
[[nodiscard]] bool write(const std::string& path, std::string_view bytes);

}  // namespace engine::disk
