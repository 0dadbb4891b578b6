/*
 * Reads each input as the update's configuration, its server list and its list of files, whichever
 * it was meant to be. Refusing a text is fine; the checks are about what follows. An accepted
 * configuration can be written with a new version and read again, a refused server list leaves
 * nothing behind, and file names stay inside the update folder.
 */
#include <filesystem>

#include "fuzz/FuzzTarget.h"
#include "update/SeverConsts.h"
#include "update/UpdateDocuments.h"

namespace {

// The "shop" keys in the documents below match this name, so change them together.
constexpr char kChannel[] = "shop";

constexpr char kConfiguration[] = R"({"version": 1, "localVerson": "1:2.3.4", "sever": "a", "severBackup": "b",
    "androidServer": {"shop_sever": "c", "shop_severBackup": "d"}, "inStoreUpdate": "e",
    "androidApk": {"rootAddress": "f", "shop": "g", "downloadMsg": "h"}})";

constexpr char kServerList[] = R"({"version": 1, "severVerson": "2.3.10", "updateAddress": "a", "rootAddress": "b",
    "defaultSeverID": 1, "updateByteSize": 9, "updateMsg": "c", "storeUpdate": true, "androidApk": {"shop": "d"},
    "announcement": "e", "AnnouncementContent": "f", "serverInUpdate": "g", "serverInGray": "h", "cfg": {"i": [1.5]},
    "internalAnnouncementFilePath": "j", "internalAnnouncementVersion": 2,
    "severs": [{"id": 1, "name": "k", "address": "l", "port": 80, "state": "new|down", "order": 3},
               {"id": 2, "name": "m", "address": "n", "port": 81, "state": "full"}]})";

constexpr char kUpdateList[] = R"({"version": 1, "severVersion": "2.3.10",
    "files": [{"f": "/lua/a.lua", "c": 7, "s": 20}, {"f": "b\\c/./d", "c": 0, "s": 1}]})";

/// The three JSON documents of the update. Each input is read as all of them.
class UpdateTarget : public FuzzTarget {
public:
    Inputs seeds() const override { return withDemoFiles({kConfiguration, kServerList, kUpdateList}, "", ".cfg"); }

    void read(const std::string& input) override {
        readConfiguration(input);
        readServerList(input);
        readUpdateList(input);
    }

private:
    /// What an update stores must read at the next launch.
    static void readConfiguration(const std::string& text) {
        PackageOffer package;
        GameConfig config;
        if (!config.read(text, kChannel, package)) return;
        SeverConsts::checkVersion(config.localVersion);

        GameConfig stored;
        // An assertion, because the version below means nothing if the written text is refused.
        ASSERT_TRUE(stored.read(config.textWithVersion("9.9.9"), kChannel, package));
        EXPECT_EQ(stored.localVersion, "9.9.9");
    }

    static void readServerList(const std::string& text) {
        PackageOffer package;
        ServerList list;
        if (list.read(text, kChannel, package)) {
            SeverConsts::checkVersion(list.serverVersion);
            // Compares addresses: find must return the entry in the map, not a copy. It is asked
            // with the server's own id, so an entry filed under a different id would show up.
            for (const auto& [id, server] : list.servers) EXPECT_EQ(list.find(server.id), &server);
        } else {
            EXPECT_TRUE(list.servers.empty() && list.serverVersion.empty() && package.address.empty());
        }
    }

    static void readUpdateList(const std::string& text) {
        // A refused text becomes an empty list and the loop does nothing. The loop keeps the list
        // from value_or alive because files is a member of it.
        for (const UpdateFile& file : UpdateList::parse(text).value_or(UpdateList()).files) {
            // Resolves "." and ".." by text alone, without the disk. A remote name of "../x" would
            // give "/home/x" and fail the next line, where rfind from 0 tests only the start.
            const std::string path = std::filesystem::path("/home/update/" + file.remoteName).lexically_normal();
            EXPECT_EQ(path.rfind("/home/update/", 0), 0u) << path;
        }
    }
};

const FuzzRegistration<UpdateTarget> registration("update");

}  // namespace
