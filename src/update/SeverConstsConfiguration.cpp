#include <filesystem>

#include "core/files/GameFiles.h"
#include "core/text/GameMaths.h"
#include "core/text/StringConverter.h"
#include "engine/base/Immortal.h"
#include "platform/libPlatformManager.h"
#include "update/SeverConsts.h"
#include "update/UpdatePaths.h"

using engine::FileUtils;
namespace fs = std::filesystem;

namespace {

/// Empties a folder but for one entry. A link is removed, never what it leads to.
void removeAllBut(const fs::path& folder, const std::string& keptName) {
    std::error_code error;
    if (fs::is_symlink(folder, error)) return;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->path().filename() != keptName) fs::remove_all(entry->path(), error);
    }
}

}  // namespace

std::string& SeverConsts::configName() {
    static engine::Immortal<std::string> name;
    return *name;
}

int64_t SeverConsts::checkVersion(const std::string& version) {
    const size_t prefixEnd = version.find(':');
    auto pieces = GameMaths::split(prefixEnd == std::string::npos ? version : version.substr(prefixEnd + 1), ".");
    pieces.resize(3);
    int64_t number = 0;
    for (const std::string& piece : pieces) number = number * 100 + StringConverter::parseInt(piece);
    return number;
}

void SeverConsts::chooseConfiguration() {
    setOriginalSearchPath();
    const std::string packagedPath = FileUtils::instance().fullPathForFilename(configName());
    const bool hasPackaged = _parseConfigFile(packagedPath);
    const int64_t packagedVersion = checkVersion(mConfig.localVersion);

    setAdditionalSearchPath();
    const std::string updatedPath = FileUtils::instance().fullPathForFilename(configName());
    const bool hasUpdated = (updatedPath != packagedPath && _parseConfigFile(updatedPath)) ||
                            _parseConfigFile(updatePaths::fallbackConfig());

    if (hasPackaged && hasUpdated && packagedVersion >= checkVersion(mConfig.localVersion)) {
        clearVersion();
        _parseConfigFile(packagedPath);
    }
}

bool SeverConsts::_parseConfigFile(const std::string& path) {
    const auto text = getFileData(path);
    return text && mConfig.read(*text, libPlatformManager::getPlatform()->getClientChannel(), mPackageOffer);
}

/// Gives the files of an unfinished update a version to be judged by. Without one they would win over the files of
/// every later package, for good.
bool SeverConsts::storeStartingVersion() const { return saveFileInPath(updatePaths::fallbackConfig(), mConfig.source); }

/// Makes sure that the configuration which the next start finds has the server's version, whether or not the update
/// brought one.
bool SeverConsts::storeServerVersion() {
    FileUtils::instance().purgeCachedEntries();
    std::string path = FileUtils::instance().fullPathForFilename(configName());
    const bool isUpdated = path.rfind(updatePaths::directory(), 0) == 0;
    if (!isUpdated) {
        path = updatePaths::directory() + '/' + configName();
    } else if (_parseConfigFile(path) &&
               checkVersion(mConfig.localVersion) >= checkVersion(mServerList.serverVersion)) {
        return true;
    }
    return saveFileInPath(path, mConfig.textWithVersion(mServerList.serverVersion)) && _parseConfigFile(path);
}

void SeverConsts::clearVersion() {
    // The configurations go last: by them the next start knows to finish the job, should this process be killed.
    removeAllBut(updatePaths::directory(), configName());
    std::error_code ignored;
    fs::remove_all(updatePaths::directory(), ignored);
    fs::remove(updatePaths::fallbackConfig(), ignored);
    FileUtils::instance().purgeCachedEntries();
    mVersionCleared = true;
}
