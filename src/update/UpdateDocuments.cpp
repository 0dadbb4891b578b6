/*
 * Reads the configuration, the server list and the update list from JSON. Each reader fills a
 * local object and hands it over only when the required keys were there, so a rejected document
 * leaves the earlier values alone. The package offer is shared: the configuration and the server
 * list both write to it, and the one read later overrides what it gives itself. Single bad entries
 * are mostly skipped, but an update file with an impossible name or checksum rejects its whole
 * list.
 */
#include "update/UpdateDocuments.h"

#include <algorithm>
#include <cstdint>

#include "core/JsonReading.h"
#include "core/text/GameMaths.h"

namespace {

constexpr int kFormatVersion = 1;
constexpr char kLocalVersionKey[] = "localVerson";
constexpr char kSeparators[] = "/\\";

/// The null value, which has no members, for anything but a document of our format version.
Json::Value parseDocument(const std::string& text) {
    auto root = json::parse(text);
    return root && json::get<int>(*root, "version") == kFormatVersion ? std::move(*root) : Json::Value();
}

// An absent text becomes empty here, whereas json::read into a field leaves the earlier text in
// place.
std::string textOf(const Json::Value& object, const std::string& key) {
    return json::get<std::string>(object, key).value_or("");
}

// What happens to the package address when the document lacks the root address or a file for the
// channel.
enum class WithoutChannelKey { UseChannelName, KeepAddress };

void readPackageOffer(const Json::Value& root, const std::string& channel, WithoutChannelKey fallback,
                      PackageOffer& package) {
    json::read(root, "inStoreUpdate", package.inStoreUpdate);
    const Json::Value& apk = json::member(root, "androidApk");
    if (!apk.isObject()) return;

    json::read(apk, "downloadMsg", package.downloadMsg);
    // With both present, "pkg/" and "a.apk" give "pkg/a.apk". Otherwise the configuration makes an
    // address from the channel's name, while the server list leaves the one that is already there.
    const auto base = json::get<std::string>(apk, "rootAddress");
    const auto file = json::get<std::string>(apk, channel);
    if (base && file) {
        package.address = *base + *file;
    } else if (fallback == WithoutChannelKey::UseChannelName) {
        package.address = base.value_or("") + channel;
    }
}

// A lone "down" is Normal here, as is a word that is not known; parseServer finds the maintenance
// part in the same word.
GameServer::State stateOf(const std::string& word) {
    if (word == "new" || word == "new|down") return GameServer::State::New;
    if (word == "full" || word == "full|down") return GameServer::State::Full;
    return GameServer::State::Normal;
}

std::optional<GameServer> parseServer(const Json::Value& entry) {
    GameServer server;
    std::string state;
    // All five are required. An entry that lacks one yields nothing, and ServerList::read leaves
    // that server out.
    if (!json::read(entry, "id", server.id) || !json::read(entry, "name", server.name) ||
        !json::read(entry, "address", server.address) || !json::read(entry, "port", server.port) ||
        !json::read(entry, "state", state)) {
        return std::nullopt;
    }
    server.state = stateOf(state);
    server.down = state.find("down") != std::string::npos;
    // Without an order of its own a server is ranked by its id, so higher ids come first.
    server.order = json::get<int>(entry, "order").value_or(server.id);
    return server;
}

void readUpdateOffer(const Json::Value& root, ServerList& list) {
    json::read(root, "updateByteSize", list.updateByteSize);
    list.updateMsg = textOf(root, "updateMsg");
    list.storeUpdate = json::get<bool>(root, "storeUpdate").value_or(false);
}

void readNotices(const Json::Value& root, ServerList& list) {
    json::read(root, "announcement", list.announcement);
    list.announcementContent = textOf(root, "AnnouncementContent");
    list.internalAnnouncementFilePath = textOf(root, "internalAnnouncementFilePath");
    list.internalAnnouncementVersion = json::get<unsigned>(root, "internalAnnouncementVersion").value_or(0);

    json::read(root, "serverInGray", list.serverInGray);
    // An absent key clears the flag and a text sets it. An empty text leaves the flag as the
    // earlier list had it.
    if (!json::read(root, "serverInUpdate", list.serverInUpdate)) {
        list.isServerInUpdate = false;
    } else if (!list.serverInUpdate.empty()) {
        list.isServerInUpdate = true;
    }
}

bool staysInside(const std::string& name) {
    // Whole steps are compared, so "a..b" passes while a step ".." does not. A null character is
    // refused because it would end the path early in C file functions.
    const auto steps = GameMaths::split(name, kSeparators);
    return name.find('\0') == std::string::npos && std::find(steps.begin(), steps.end(), "..") == steps.end();
}

/// Whether the name can be a file's: one whose last step is empty or "." names a folder.
bool namesAFile(const std::string& name) {
    const std::string last = name.substr(name.find_last_of(kSeparators) + 1);  // all of it without a separator
    return !last.empty() && last != ".";
}

/// Whether the entry has a name, a checksum and a size. One that lacks any of them is skipped.
bool isComplete(const Json::Value& entry) {
    return json::get<std::string>(entry, "f") && json::get<int64_t>(entry, "c") && json::get<uint64_t>(entry, "s");
}

/// Nothing for a complete entry whose file could never be stored or never match: its name leads out of the update
/// folder or names a folder, or its checksum is no CRC-16.
std::optional<UpdateFile> parseFile(const Json::Value& entry) {
    // The values are dereferenced unchecked here and below, so isComplete must have accepted the
    // entry.
    std::string name = *json::get<std::string>(entry, "f");
    // One leading separator is dropped, which makes "/lua/a.lua" the relative "lua/a.lua".
    if (name.find_first_of(kSeparators) == 0) name.erase(0, 1);
    // Read wider than it is stored, so that 65536 or -1 is seen and refused below instead of
    // wrapping to a valid checksum.
    const int64_t checksum = *json::get<int64_t>(entry, "c");
    if (!staysInside(name) || !namesAFile(name) || checksum < 0 || checksum > UINT16_MAX) return std::nullopt;
    return UpdateFile{std::move(name), "", static_cast<uint16_t>(checksum), *json::get<uint64_t>(entry, "s")};
}

}  // namespace

bool GameConfig::read(const std::string& text, const std::string& channel, PackageOffer& package) {
    const Json::Value root = parseDocument(text);
    GameConfig config;
    if (!json::read(root, kLocalVersionKey, config.localVersion) ||
        !json::read(root, "sever", config.serverListAddress)) {
        return false;
    }
    json::read(root, "severBackup", config.backupAddress);
    const Json::Value& byChannel = json::member(root, "androidServer");
    // The channel's own addresses replace the general ones read above, each only if it is given.
    // For channel "x" the keys are "x_sever" and "x_severBackup".
    json::read(byChannel, channel + "_sever", config.serverListAddress);
    json::read(byChannel, channel + "_severBackup", config.backupAddress);
    config.source = text;

    *this = std::move(config);
    readPackageOffer(root, channel, WithoutChannelKey::UseChannelName, package);
    return true;
}

std::string GameConfig::textWithVersion(const std::string& version) const {
    // Starts from the text that was read, so that keys this class does not know survive the
    // rewriting.
    Json::Value root = parseDocument(source);
    root[kLocalVersionKey] = version;
    return root.toStyledString();
}

bool ServerList::read(const std::string& text, const std::string& channel, PackageOffer& package) {
    const Json::Value root = parseDocument(text);
    const Json::Value& entries = json::array(root, "severs");
    // A copy of the current list, so that optional texts which are absent keep their earlier
    // values.
    ServerList list = *this;
    if (entries.empty() || !json::read(root, "severVerson", list.serverVersion) ||
        !json::read(root, "updateAddress", list.updateAddress) || !json::read(root, "rootAddress", list.rootAddress) ||
        !json::read(root, "defaultSeverID", list.defaultServerId)) {
        return false;
    }
    // The servers are not carried over: one that is no longer listed has to disappear.
    list.servers.clear();
    for (const Json::Value& entry : entries) {
        // For a repeated id the first entry counts, since emplace does not replace an existing
        // one.
        if (const auto server = parseServer(entry)) list.servers.emplace(server->id, *server);
    }
    readUpdateOffer(root, list);
    readNotices(root, list);
    list.globalSetting = json::member(root, "cfg").toStyledString();

    *this = std::move(list);
    readPackageOffer(root, channel, WithoutChannelKey::KeepAddress, package);
    return true;
}

const GameServer* ServerList::find(int id) const {
    const auto server = servers.find(id);
    return server == servers.end() ? nullptr : &server->second;
}

std::optional<UpdateList> UpdateList::parse(const std::string& text) {
    const Json::Value root = parseDocument(text);
    const Json::Value& entries = json::array(root, "files");
    UpdateList list;
    if (entries.empty() || !json::read(root, "severVersion", list.version)) return std::nullopt;

    for (const Json::Value& entry : entries) {
        // An incomplete entry is passed over, so the files may end up fewer than the entries, or
        // none at all.
        if (!isComplete(entry)) continue;
        auto file = parseFile(entry);
        if (!file) return std::nullopt;
        list.files.push_back(std::move(*file));
    }
    return list;
}
