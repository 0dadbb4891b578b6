#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The three JSON documents that lead a client to its servers and its resources: the configuration names the server
// list, which names the update list. docs/updates.md has their keys. A document that is rejected changes nothing.

/// How to get a new application package. The configuration and the server list may each give any of it.
struct PackageOffer {
    std::string address;
    std::string downloadMsg;
    std::string inStoreUpdate;
};

/// "game.cfg", as it applies to one channel.
struct GameConfig {
    bool read(const std::string& text, const std::string& channel, PackageOffer& package);

    /// The document that was read, with nothing but its resource version changed.
    std::string textWithVersion(const std::string& version) const;

    std::string localVersion;
    std::string serverListAddress;
    std::string backupAddress;
    std::string source;
};

struct GameServer {
    enum class State { Normal = 0, New = 1, Full = 2 };

    int id = 0;
    std::string name;
    std::string address;
    int port = 0;
    State state = State::Normal;
    bool down = false;  ///< In maintenance.
    int order = 0;      ///< The highest is listed first.
};

struct ServerList {
    static constexpr int kNoServer = -1;

    /// The texts that are not emptied when absent keep what an earlier list gave them.
    bool read(const std::string& text, const std::string& channel, PackageOffer& package);

    /// Null for an id that is not listed.
    const GameServer* find(int id) const;

    std::map<int, GameServer> servers;
    int defaultServerId = kNoServer;

    std::string serverVersion;
    std::string updateAddress;
    std::string rootAddress;  ///< What the address of each file of the update begins with.
    uint64_t updateByteSize = 0;
    std::string updateMsg;
    bool storeUpdate = false;  ///< A newer version comes as an application package.

    bool isServerInUpdate = false;
    std::string serverInUpdate;  ///< What the player is told meanwhile.
    std::string serverInGray;

    std::string announcement;
    std::string announcementContent;
    std::string internalAnnouncementFilePath;
    unsigned internalAnnouncementVersion = 0;

    std::string globalSetting;  ///< JSON, for the scripts.
};

struct UpdateFile {
    std::string remoteName;  ///< Relative, and never leading out of the folder that it is relative to.
    std::string localPath;   ///< Set by whoever downloads it.
    uint16_t checksum = 0;   ///< CRC-16; 0 for a file that is not checked.
    uint64_t size = 0;
};

struct UpdateList {
    static std::optional<UpdateList> parse(const std::string& text);

    std::string version;
    std::vector<UpdateFile> files;
};
