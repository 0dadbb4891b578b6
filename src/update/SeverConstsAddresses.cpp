/*
 * Builds the addresses that the update flow requests. The parameters that describe the device, the
 * package and the version in use are encoded one by one and joined into a query. The address of an
 * update file is the server list's root address followed by the file's encoded name, so a server
 * list must have been read before.
 */
#include <ctime>

#include "engine/base/Format.h"
#include "platform/libOS.h"
#include "platform/libPlatformManager.h"
#include "update/SeverConsts.h"

namespace {

/// The web server's number for Android.
constexpr int kTargetPlatform = 3;

/// Encodes what no address may hold, and the `reserved` characters.
std::string percentEncoded(const std::string& text, std::string_view reserved) {
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // As an unsigned byte, whatever is not ASCII lies above '~': "é" is C3 A9 in UTF-8 and
        // becomes "%C3%A9".
        if (byte <= ' ' || byte > '~' || reserved.find(character) != std::string_view::npos) {
            encoded += engine::format("%%%02X", byte);
        } else {
            encoded += character;
        }
    }
    return encoded;
}

std::string orNone(const std::string& text) { return text.empty() ? "none" : text; }

}  // namespace

std::string SeverConsts::_getUrlParams(const std::string& address) const {
    libPlatform& platform = *libPlatformManager::getPlatform();
    const std::pair<const char*, std::string> parameters[] = {
        {"timestamp", std::to_string(std::time(nullptr))},    {"sdkId", std::to_string(platform.getPlatformId())},
        {"deviceId", orNone(libOS::Get()->getDeviceID())},    {"ver", mConfig.localVersion},
        {"chanleId", std::to_string(platform.getChanleId())}, {"packageName", orNone(platform.getPackageName())},
        {"platform", std::to_string(kTargetPlatform)},
    };
    std::string query;
    for (const auto& [name, value] : parameters) {
        query.append("&").append(name).append("=").append(percentEncoded(value, R"("#%&+;<=>?[\]^`{|})"));
    }
    // Every pair was added with a leading '&'. The first one opens the query if the address has
    // none yet, and otherwise continues it.
    if (address.find('?') == std::string::npos) query.front() = '?';
    return query;
}

std::string SeverConsts::addressOf(const FILE_ATTRIBUTE& file) const {
    // Slashes are kept, so "lua/a b.lua" becomes "lua/a%20b.lua".
    return withQuery(mServerList.rootAddress + percentEncoded(file.remoteName, "#?"));
}
