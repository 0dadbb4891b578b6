#include "update/UpdateDocuments.h"

#include <gtest/gtest.h>

#include "core/JsonReading.h"
#include "update/SeverConsts.h"

namespace {

constexpr char kChannel[] = "shop";
constexpr char kConfig[] = R"({"version": 1, "localVerson": "1.0.0", "sever": "main"})";
constexpr char kServerList[] = R"({"version": 1, "severVerson": "1.0.0", "updateAddress": "list", "rootAddress": "root",
    "defaultSeverID": 7, "severs": [{"id": 7, "name": "a", "address": "host", "port": 80, "state": "general"}]})";
constexpr char kUpdateList[] = R"({"version": 1, "severVersion": "1.0.0", "files": [{"f": "a", "c": 0, "s": 1}]})";

/// The document with some members set.
std::string with(const std::string& document, const std::string& members) {
    Json::Value root = json::parse(document).value();
    const Json::Value changes = json::parse("{" + members + "}").value();
    for (const std::string& key : changes.getMemberNames()) root[key] = changes[key];
    return root.toStyledString();
}

/// What the document becomes when any one of its members is missing or of the wrong type, and other rubbish.
std::vector<std::string> spoiled(const std::string& document) {
    std::vector<std::string> texts{"", "[1]", document.substr(0, 30), with(document, R"("version": 2)")};
    for (const std::string& key : json::parse(document).value().getMemberNames()) {
        for (const char* value : {"null", "true", "[]", R"({"a": 1})"}) {
            texts.push_back(with(document, '"' + key + "\": " + value));
        }
    }
    return texts;
}

struct UpdateDocuments : testing::Test {
    bool readConfig(const std::string& members) { return config.read(with(kConfig, members), kChannel, package); }
    bool readList(const std::string& members) { return list.read(with(kServerList, members), kChannel, package); }

    GameConfig config;
    ServerList list;
    PackageOffer package;
};

}  // namespace

TEST(Versions, CompareByThreeNumbersAfterThePrefix) {
    const std::pair<const char*, int64_t> cases[] = {
        {"1.2.3", 10203}, {"9:1.2.3", 10203},        {"1.100.0", 20000}, {"2", 20000}, {"1.x.3b.4", 10003},
        {"", 0},          {"999999.0.0", 9999990000}};
    for (const auto& [text, number] : cases) EXPECT_EQ(SeverConsts::checkVersion(text), number) << text;
}

TEST_F(UpdateDocuments, ADocumentWithoutARequiredMemberIsRejectedWhole) {
    for (const auto& text : spoiled(kConfig)) EXPECT_FALSE(config.read(text, kChannel, package)) << text;
    for (const auto& text : spoiled(kServerList)) EXPECT_FALSE(list.read(text, kChannel, package)) << text;
    for (const auto& text : spoiled(kUpdateList)) EXPECT_FALSE(UpdateList::parse(text)) << text;
    EXPECT_EQ(config.localVersion + list.serverVersion + list.updateAddress, "");
}

TEST_F(UpdateDocuments, TheChannelPicksItsOwnAddresses) {
    ASSERT_TRUE(readConfig(R"("severBackup": "spare", "androidServer": {"shop_sever": "own", "other_severBackup": "x"},
                              "androidApk": {"rootAddress": "base/", "downloadMsg": "Get it"})"));
    EXPECT_EQ(config.serverListAddress, "own");
    EXPECT_EQ(config.backupAddress, "spare");
    EXPECT_EQ(package.address, "base/shop");

    ASSERT_TRUE(readConfig(R"("severBackup": 5)"));
    EXPECT_EQ(config.backupAddress, "");
    ASSERT_TRUE(readList(R"("androidApk": {"rootAddress": "new/"})"));
    EXPECT_EQ(package.address, "base/shop");
    ASSERT_TRUE(readList(R"("androidApk": {"rootAddress": "new/", "shop": "game.apk"})"));
    EXPECT_EQ(package.address, "new/game.apk");
    EXPECT_EQ(package.downloadMsg, "Get it");
}

TEST_F(UpdateDocuments, IncompleteAndRepeatedServersAreSkipped) {
    ASSERT_TRUE(readList(""));
    ASSERT_TRUE(readList(R"("severs": [
        {"id": 1, "name": "a", "address": "host", "port": 80, "state": "new|down"},
        {"id": 1, "name": "repeated", "address": "host", "port": 80, "state": "new"},
        {"id": 2, "name": "b", "address": "host", "port": 80, "state": "full", "order": 9},
        {"id": 3, "name": "c", "address": "host", "port": 80, "state": "shutdown"},
        {"id": 4, "name": "no port", "address": "host", "state": "new"},
        {"id": 5, "name": "wrong type", "address": "host", "port": "80", "state": "new"}, 6])"));

    using Row = std::tuple<int, std::string, GameServer::State, bool, int>;
    std::vector<Row> rows;
    for (const auto& [id, server] : list.servers)
        rows.emplace_back(id, server.name, server.state, server.down, server.order);
    EXPECT_EQ(rows, (std::vector<Row>{{1, "a", GameServer::State::New, true, 1},
                                      {2, "b", GameServer::State::Full, false, 9},
                                      {3, "c", GameServer::State::Normal, true, 3}}));
}

TEST_F(UpdateDocuments, ALaterListEmptiesSomeTextsAndKeepsOthers) {
    ASSERT_TRUE(readList(R"("updateMsg": "news", "announcement": "kept", "serverInUpdate": "soon", "cfg": {"a": 1})"));
    EXPECT_EQ(json::get<int>(json::parse(list.globalSetting).value(), "a"), 1);
    ASSERT_TRUE(readList(R"("serverInUpdate": "")"));
    EXPECT_TRUE(list.isServerInUpdate);

    ASSERT_TRUE(readList(""));
    EXPECT_FALSE(list.isServerInUpdate);
    EXPECT_EQ(list.updateMsg, "");
    EXPECT_EQ(list.announcement, "kept");
    EXPECT_EQ(list.globalSetting, "null\n");
}

TEST_F(UpdateDocuments, FileNamesMayNotLeadOutOfTheUpdateDirectory) {
    const auto listOf = [](const std::string& name) {
        return UpdateList::parse(
            with(kUpdateList, R"("files": [{"f": "no size", "c": 1}, {"c": 1, "s": 2, "f": ")" + name + "\"}]"));
    };
    for (const char* name : {"/lua/a..b", R"(\\lua/a..b)", "lua/a..b"}) {
        const auto files = listOf(name).value().files;
        ASSERT_EQ(files.size(), 1U);
        EXPECT_EQ(files[0].remoteName, "lua/a..b");
    }
    for (const char* name : {"../x", "/../x", "lua/../../x", R"(..\\x)", "..", R"(..\u0000/x)"}) {
        EXPECT_FALSE(listOf(name)) << name;
    }
}

TEST_F(UpdateDocuments, AFileThatCouldNeverBeStoredOrMatchSpoilsTheList) {
    const auto listWith = [](const std::string& entry) {
        return UpdateList::parse(with(kUpdateList, R"("files": [{"f": "a", "c": 0, "s": 1}, )" + entry + "]"));
    };
    const std::pair<const char*, uint16_t> usable[] = {{R"({"f": "lua/b", "c": 65535, "s": 2})", 65535},
                                                       {R"({"f": "/.b", "c": 1, "s": 2})", 1}};
    for (const auto& [entry, checksum] : usable) {
        const auto files = listWith(entry).value().files;
        ASSERT_EQ(files.size(), 2U) << entry;
        EXPECT_EQ(files[1].checksum, checksum) << entry;
    }
    for (const char* incomplete : {R"({"f": "", "c": "1", "s": 2})", R"({"f": "lua/", "c": 1.5, "s": 2})"}) {
        EXPECT_EQ(listWith(incomplete).value().files.size(), 1U) << incomplete;
    }
    const char* unusable[] = {R"({"f": "", "c": 1, "s": 2})",          R"({"f": "/", "c": 1, "s": 2})",
                              R"({"f": "lua/", "c": 1, "s": 2})",      R"({"f": "lua\\", "c": 1, "s": 2})",
                              R"({"f": "lua/.", "c": 1, "s": 2})",     R"({"f": ".", "c": 1, "s": 2})",
                              R"({"f": "b", "c": -1, "s": 2})",        R"({"f": "b", "c": 65536, "s": 2})",
                              R"({"f": "b", "c": 4294967297, "s": 2})"};
    for (const char* entry : unusable) EXPECT_FALSE(listWith(entry)) << entry;
}
