#include "update/UpdateFlow.h"

#include <filesystem>

#include "core/Language.h"

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(UpdateFlow, TheServerListSaysWhetherAndHowToUpdate) {
    const std::pair<const char*, ListState> steps[] = {{R"(severVerson "0:1.0.0")", ListState::Current},
                                                       {R"(severVerson "1.0.1")", ListState::UpdateAvailable},
                                                       {"storeUpdate true", ListState::NewPackageNeeded},
                                                       {R"(severVerson "0.9.0")", ListState::Current}};
    for (const auto& [change, state] : steps) {
        server.command(std::string("list ") + change);
        flow().start();
        EXPECT_EQ(flow().getListState(), ListState::Downloading);
        EXPECT_TRUE(reaches(state)) << change;
    }
    EXPECT_EQ(flow().getServerList().find(1)->port, server.gamePort());
    EXPECT_THAT(Language::Get()->getString("@AnnouncementContent"), HasSubstr("Welcome"));
    EXPECT_FALSE(std::filesystem::exists(files.home("_tempServerList.cfg")));
}

TEST_F(UpdateFlow, EveryAddressGetsTheQueryWithItsValuesEncoded) {
    host.answer("getDeviceID", "a b&c=d#e:f");
    host.answer("getPlatformId", "18");
    flow().start();
    ASSERT_TRUE(reaches(ListState::Current));
    install(server.serverListAddress() + "?own=1");
    flow().start();
    ASSERT_TRUE(reaches(ListState::Current));

    const std::string query =
        "timestamp=[0-9]+&sdkId=18&deviceId=a%20b%26c%3Dd%23e:f&ver=1.0.0&chanleId=0&packageName=none&platform=3$";
    EXPECT_THAT(server.journal("get"),
                ElementsAre(ContainsRegex("json\\?" + query), ContainsRegex("json\\?own=1&" + query)));
}

TEST_F(UpdateFlow, AnUnusableServerListIsAskedForAgainOnOk) {
    server.command("fault /servers.json garble");
    flow().start();
    EXPECT_EQ(nextBox(), "@SeverConstsSeverFileFailedMsg[203], 203");
    EXPECT_EQ(flow().getListState(), ListState::Unusable);

    server.command("fault /servers.json error");
    ok(203);
    EXPECT_EQ(nextBox(), "@SeverConstsSeverFileFailedMsg[203], 203");

    host.answer("getNetworkStatus", "0");
    ok(203);
    EXPECT_EQ(nextBox(), "@NoNetWork, 201");

    host.answer("getNetworkStatus", "1");
    server.command("fault /servers.json undecodable");
    ok(201);
    EXPECT_EQ(nextBox(), "@SeverConstsSeverFileFailedMsg[202], 202");

    server.command("fault /servers.json none");
    ok(202);
    EXPECT_TRUE(reaches(ListState::Current));
}

TEST_F(UpdateFlow, AnHttpErrorGoesToTheBackupAddressAtOnce) {
    install(server.addressOf("/gone.json"), server.serverListAddress());
    flow().start();
    EXPECT_TRUE(reaches(ListState::Current));
    EXPECT_TRUE(host.takeCalls("showDialog").empty());
}

TEST_F(UpdateFlow, AfterThirtyOneFailuresTheBackupIsTriedOnceAndTheListGivenUp) {
    server.command("serve /backup.json {}");
    server.command("fault /backup.json close");
    server.command("fault /servers.json close");
    install(server.serverListAddress(), server.addressOf("/backup.json"));
    flow().start();
    for (int box = 0; box < 31; ++box) {
        ASSERT_EQ(nextBox(), "@SeverConstsSeverFileFailedMsg[204], 204");
        ok(204);
    }
    EXPECT_TRUE(reaches(ListState::Failed));
    EXPECT_TRUE(host.takeCalls("showDialog").empty());
    EXPECT_EQ(server.journal("get /backup.json").size(), 1U);
}

TEST_F(UpdateFlow, AnUpdateInstallsItsFilesAndIsNotOfferedAgain) {
    files.addToPackage("a.txt", "packaged");
    EXPECT_EQ(getFileData("a.txt"), "packaged");
    offerUpdate();
    flow().updateResources();
    flow().updateResources();
    ASSERT_TRUE(reaches(UpdateState::Finished));

    EXPECT_EQ(server.journal("get /update.json").size(), 1U);
    EXPECT_EQ(flow().getListState(), ListState::Current);
    EXPECT_EQ(flow().getDownloadedBytes(), 34U);
    EXPECT_EQ(flow().getRequestedBytes(), 34U);
    EXPECT_EQ(getFileData("a.txt"), "new a.txt");
    EXPECT_EQ(getFileData("b c#.lua"), "new lua/b c#.lua");
    EXPECT_THAT(getFileData("game.cfg").value(), HasSubstr("kept"));

    relaunch();
    flow().start();
    EXPECT_TRUE(reaches(ListState::Current));
    EXPECT_EQ(flow().getLocalVersion(), "1.1.0");
}

TEST_F(UpdateFlow, TheVersionOfABroughtConfigurationCountsOnlyOnceEveryFileHasArrived) {
    const std::string brought = config("7:1.1.0", R"("sever": ")" + server.serverListAddress() + '"');
    files.addToHome("offer/game.cfg", brought);
    server.command("fault /files/z.txt error");
    offerUpdate();
    flow().updateResources();
    ASSERT_EQ(nextBox(), "@UpdateFileListFailedz.txt[211], 211");

    relaunch();
    EXPECT_EQ(flow().getLocalVersion(), "1.0.0");
    server.command("fault /files/z.txt none");
    offerUpdate();
    flow().updateResources();
    ASSERT_TRUE(reaches(UpdateState::Finished));
    EXPECT_EQ(getFileData("game.cfg"), brought);
}

TEST_F(UpdateFlow, AVersionThatCannotBeStoredFailsTheUpdate) {
    files.addToHome("update/game.cfg/in the way", "");
    offerUpdate();
    flow().updateResources();
    EXPECT_TRUE(reaches(UpdateState::Failed));
    EXPECT_EQ(flow().getListState(), ListState::UpdateAvailable);
}

TEST_F(UpdateFlow, OnlyTheFailedFilesAreFetchedAgain) {
    server.command("fault /files/a.txt garble");
    offerUpdate();
    flow().updateResources();
    EXPECT_EQ(nextBox(), "@UpdateFileListFaileda.txt[212], 212");
    EXPECT_FALSE(getFileData("a.txt"));

    ok(212);
    EXPECT_EQ(nextBox(), "@UpdateFileListFaileda.txt[211], 211");
    server.command("fault /files/a.txt none");
    ok(211);
    EXPECT_TRUE(reaches(UpdateState::Finished));
    EXPECT_EQ(server.journal("get /files/a.txt").size(), 3U);
    EXPECT_EQ(server.journal("get /files/z.txt").size(), 1U);
}

TEST_F(UpdateFlow, AfterALostNetworkTheUpdateStartsOverWithoutItsOldFailures) {
    server.command("fault /files/a.txt close");
    offerUpdate();
    host.answer("getNetworkStatus", "0");
    flow().updateResources();
    EXPECT_EQ(nextBox(), "@NoNetWork, 205");

    server.command("fault /files/a.txt none");
    ok(205);
    EXPECT_TRUE(reaches(UpdateState::Finished));
}

TEST_F(UpdateFlow, AnUnusableUpdateListIsAskedForAgainOnOk) {
    offerUpdate();
    const std::string unchecked = R"({"f": "a.txt", "c": 0, "s": 9})";
    const std::string invalid = "@SeverConstsUpdateFileFailedMsg[207], 207";
    const std::pair<std::string, std::string> steps[] = {
        {"serve /update.json " + updateList("1.2.0", unchecked), "@SeverConstsFileDiffMsg[209], 209"},
        {"serve /update.json " + updateList("1.1.0", unchecked + R"(, {"f": "../a.txt", "c": 0, "s": 9})"), invalid},
        {"serve /update.json " + updateList("1.1.0", unchecked + R"(, {"f": "lua/", "c": 0, "s": 9})"), invalid},
        {"fault /update.json undecodable", "@SeverConstsUpdateFileFailedMsg[206], 206"},
        {"fault /update.json error", invalid}};
    flow().updateResources();
    for (const auto& [command, box] : steps) {
        server.command(command);
        ASSERT_EQ(nextBox(), box);
        EXPECT_EQ(flow().getUpdateState(), UpdateState::ListUnusable);
        ok(std::stoi(box.substr(box.size() - 3)));
    }
    EXPECT_TRUE(server.journal("get /files").empty());

    server.command("fault /update.json none");
    server.command("serve /update.json " + updateList("0:1.1.0", unchecked));
    EXPECT_TRUE(reaches(UpdateState::Finished));
}

TEST_F(UpdateFlow, AFailedUpdateListOrAFullDiskEndsTheUpdateOnOk) {
    engine::engineHelper.call("nativeSetApkPath", files.package(), files.home());
    const std::tuple<std::string, std::string, int> cases[] = {
        {"serve /update.json " + updateList("1.1.0", R"({"f": "a.txt", "c": 0, "s": 1000000000000000000})"),
         "@NotEnoughSpaceForUpdateMsg[210], 210", 210},
        {"fault /update.json close", "@UpdateFileListException[208], 213", 213}};
    for (const auto& [command, box, tag] : cases) {
        relaunch();
        offerUpdate();
        server.command(command);
        flow().updateResources();
        EXPECT_EQ(nextBox(), box);
        ok(tag);
        EXPECT_EQ(flow().getUpdateState(), UpdateState::Failed);
    }
    EXPECT_TRUE(server.journal("get /files").empty());
}

TEST_F(UpdateFlow, DownloadsAreToldApartByWhereTheyGo) {
    const std::string root = server.serverListAddress() + ".files/";
    server.command("list rootAddress \"" + root + '"');
    offerUpdate();
    server.command("serve /update.json " + updateList("1.1.0", R"({"f": "a.txt", "c": 0, "s": 4})"));
    server.command("serve /servers.json.files/a.txt text");
    CurlDownload::Get()->downloadFile(server.addressOf("/update.json"), files.home("somebody else's"));
    flow().updateResources();

    EXPECT_TRUE(reaches(UpdateState::Finished));
    EXPECT_EQ(getFileData("a.txt"), "text");
}
