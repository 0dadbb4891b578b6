#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Handle.h"

/// Plain access to the file system: no search paths, no decoding. Any thread may call these.
namespace engine::disk {

/// Whether `path` names a regular file.
bool isFile(const std::string& path);

std::optional<std::string> read(const std::string& path);

/// Creates the missing folders that lead to the file `path`, for this user alone.
bool createParentFolders(const std::string& path);

/// Writes to an open file; false unless it took every byte.
[[nodiscard]] bool writeAll(const Descriptor& file, std::string_view bytes);

/// Replaces the file whole or not at all, creating the folders that lead to it.
[[nodiscard]] bool write(const std::string& path, std::string_view bytes);

/// `write`, piece by piece: the new content grows beside the file and takes its place on `commit`. Without a
/// commit the file stays as it was.
class Replacement {
public:
    /// What is put after the file's name while its new content grows.
    static constexpr char kDraftExtension[] = ".writing";

    explicit Replacement(std::string path);
    ~Replacement();

    /// After one failure, `commit` fails too.
    bool append(std::string_view bytes);
    [[nodiscard]] bool commit();

private:
    void discard();

    const std::string mPath;
    const std::string mDraftPath;
    Descriptor mDraft;
};

}  // namespace engine::disk
