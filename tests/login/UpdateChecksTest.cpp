#include <filesystem>

#include "login/LoginFixture.h"

using testing::Contains;
using testing::HasSubstr;

using UpdateChecks = LoginFixture;

TEST_F(UpdateChecks, TheServerListIsFetchedOnceTheChannelsCheckSucceeds) {
    launch();
    // Success is now reported a second time. The list must still be fetched only once, which the
    // journal confirms below after a little more running time.
    frame().onUpdate(nullptr, true, "");
    EXPECT_TRUE(shows("Checking for updates..."));
    EXPECT_FALSE(shows("Enter Game"));
    EXPECT_FALSE(frame().isUpdateDown());

    EXPECT_NE(awaitCall("callPlatformLogin"), "");
    EXPECT_TRUE(shows("Enter Game"));
    EXPECT_TRUE(frame().isUpdateDown());
    stage.run(0.2f);
    EXPECT_EQ(server.journal("get").size(), 1U);

    frame().onUpdate(nullptr, false, "Update the channel's app");
    EXPECT_EQ(awaitCall("showDialog"), "showDialog(, Update the channel's app, 0, )");
}

TEST_F(UpdateChecks, AnUpdateIsAskedForAndShowsItsProgressUpToTheRestart) {
    // The files have 3 and 1 KB. With the second one failing, the update stops at 3 of 4 KB, which
    // is 75%.
    files.addToHome("offer/a.bin", std::string(3 * 1024, 'a'));
    files.addToHome("offer/b.bin", std::string(1024, 'b'));
    server.command("update 1.1.0 " + files.home("offer"));
    server.command("fault /files/b.bin error");
    launch();
    EXPECT_EQ(awaitCall("showDialog"), "showDialog(, An update of 4Kb is ready to download.|||Update, 100, )");

    ok(100);
    // Amounts are rounded down: 6% of 4096 bytes is about 256 bytes, which is shown as 0 KB.
    EXPECT_TRUE(runUntil([] { return shows("6%   0 of 4 KB"); }));
    EXPECT_THAT(awaitCall("showDialog"), HasSubstr("b.bin[211]"));
    EXPECT_THAT(shownTexts(), Contains("75%   3 of 4 KB"));
    EXPECT_EQ(frame().member("mPersentage")->getScaleX(), 0.75f);

    server.command("fault /files/b.bin none");
    // Confirming the error tries the failed file again, and as it is served now, the update runs
    // to its restart.
    ok(211);
    EXPECT_NE(awaitCall("requestRestart"), "");
}

TEST_F(UpdateChecks, ALoginThatTheChannelReportsEarlyLetsTheChecksEnd) {
    files.addToHome("offer/a.bin", "a");
    server.command("update 1.1.0 " + files.home("offer"));
    launch();
    // The login arrives before the update has been dealt with. It must neither end the checks
    // early nor get lost, so the server is shown at the end.
    reportChannelLogin();
    awaitCall("showDialog");
    ok(100);
    EXPECT_NE(awaitCall("requestRestart"), "");
    EXPECT_TRUE(frame().isUpdateDown());
    EXPECT_THAT(shownTexts(), Contains("Amber Vale"));
}

TEST_F(UpdateChecks, AnUpdateThatIsGivenUpSaysSo) {
    server.command(R"(list severVerson "1.1.0")");
    server.command("serve /update.json {}");
    // The version on offer is newer than the package's 1.0.0, but its description cannot be
    // loaded. The first dialog asks about the update and the second reports the failure.
    server.command("fault /update.json close");
    launch();
    awaitCall("showDialog");
    ok(100);
    awaitCall("showDialog");
    // The network has to be gone before the update is given up, because the dialog that follows
    // depends on it.
    host.answer("getNetworkStatus", "0");
    ok(SeverConsts::kGiveUpUpdate);

    EXPECT_EQ(awaitCall("showDialog"), "showDialog(, There is no network connection., 301, )");
    EXPECT_THAT(shownTexts(), Contains("The update failed. "));
}

TEST_F(UpdateChecks, ANewPackageIsOfferedAndTheDownloadedVersionDiscarded) {
    // A file from an earlier download lies here so that the test can see the whole directory
    // disappear.
    files.addToHome("update/old.txt", "");
    server.command(R"(list severVerson "2.0.0")");
    server.command("list storeUpdate true");
    server.command(R"(list androidApk {"rootAddress": "store/", "": "game.apk", "downloadMsg": "Get it"})");
    launch();
    EXPECT_EQ(awaitCall("showDialog"), "showDialog(, Get it\n, 110, )");
    EXPECT_FALSE(std::filesystem::exists(files.home("update")));

    ok(110);
    // The address is the root address followed by the file name.
    EXPECT_EQ(awaitCall("openUrlOutside"), "openUrlOutside(store/game.apk)");
    EXPECT_FALSE(shows("Enter Game"));
}

TEST_F(UpdateChecks, TheTextsOfAnUpdateThatThePackageHasOvertakenAreReplaced) {
    // The downloaded version 0.9.0 is older than the package's 1.0.0, so its text "Old" must give
    // way to the one in the package.
    files.addToHome("update/game.cfg", R"({"version": 1, "localVerson": "0.9.0", "sever": "gone"})");
    files.addToHome("update/Lang/chinese.lang", R"({"version": 1, "strings": [{"k": "@loading1", "v": "Old"}]})");
    reachEnterButton();
    frame().setMemberVisible("mVer", true);
    EXPECT_THAT(shownTexts(), Contains("Kelvaris demo"));
}

TEST_F(UpdateChecks, AServerListThatWasDiscardedIsFetchedAgain) {
    reachEnterButton();
    // Dropping the list takes the enter button away within a frame. It returns when the list has
    // been fetched again, and a login must then work.
    SeverConsts::Free();
    stage.step();
    EXPECT_FALSE(shows("Enter Game"));

    ASSERT_TRUE(runUntil([] { return shows("Enter Game"); }));
    tap("Enter Game");
    EXPECT_TRUE(runUntil([&] { return !server.journal("login").empty(); }));
}
