#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// What a read does about a file that is not there.
enum class IfMissing {
    StayQuiet,
    Notify,  ///< Shows a message box, and stands the placeholder picture in for a PNG.
};

/// Finds and reads the game's files. A name is tried under each search path in turn, and under each of those
/// in every resolution folder before the path itself. A relative full path lies in the package, an absolute
/// one on the disk. Any thread may read files.
class FileUtils {
public:
    /// Turns the bytes of a file into its content; nothing when they are damaged.
    using Decoder = std::optional<std::string> (*)(std::string bytes);

    static FileUtils& instance();

    /// The file's content, decoded. `crc` receives the CRC-16 of the bytes as they are stored.
    std::optional<std::string> getFileData(const std::string& name, IfMissing ifMissing = IfMissing::StayQuiet,
                                           uint16_t* crc = nullptr);

    /// Where `name` is found; `name` itself when it is absolute or found nowhere.
    std::string fullPathForFilename(const std::string& name);
    bool isFileExist(const std::string& name);

    /// At first the one search path is "", the root of the package. Paths are kept with a closing slash.
    std::vector<std::string> getSearchPaths() const;
    void setSearchPaths(const std::vector<std::string>& paths);
    void addResolutionFolder(const std::string& folder);

    /// Forgets where names were found, so that a file which has arrived since can take over.
    void purgeCachedEntries();

    void setDecodeBufferFun(Decoder decoder) { mDecoder = decoder; }

    /// The folder for the application's own files, with a closing slash.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

private:
    std::optional<std::string> locate(const std::string& name);
    std::optional<std::string> search(const std::string& name) const;
    std::optional<std::string> reportMissing(const std::string& name);

    std::atomic<Decoder> mDecoder = nullptr;

    mutable std::mutex mMutex;  ///< Guards everything below.
    std::vector<std::string> mSearchPaths{""};
    std::vector<std::string> mResolutionFolders{""};
    std::unordered_map<std::string, std::string> mFound;
    std::string mWritablePath;
};

}  // namespace engine
