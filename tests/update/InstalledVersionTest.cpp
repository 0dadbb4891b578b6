#include <filesystem>

#include "update/UpdateFixture.h"

namespace fs = std::filesystem;

using InstalledVersion = UpdateFixture;

TEST_F(InstalledVersion, UpdatedFilesWinInTheFoldersThatAreSearched) {
    for (const std::string name : {"lua/a.lua", "xml/b.xml"}) {
        files.addToPackage(name, "packaged");
        files.addToHome("update/" + name, "updated");
    }
    SeverConsts::setAdditionalSearchPath();
    EXPECT_EQ(engine::FileUtils::instance().getSearchPaths().size(), 10U + 1 + 11);
    EXPECT_EQ(getFileData("a.lua"), "updated");
    EXPECT_EQ(getFileData("b.xml"), "packaged");
    EXPECT_EQ(getFileData("xml/b.xml"), "updated");

    SeverConsts::setOriginalSearchPath();
    EXPECT_EQ(getFileData("a.lua"), "packaged");
}

TEST_F(InstalledVersion, AnUpdateHoldsUntilThePackageCatchesUp) {
    files.addToPackage("a.txt", "packaged");
    for (const char* place : {"update/game.cfg", "_tempConfigFile.cfg"}) {
        SCOPED_TRACE(place);
        files.addToPackage("game.cfg", config("1.0.0"));
        files.addToHome(place, config("1.1.0"));
        files.addToHome("update/a.txt", "updated");
        relaunch();
        EXPECT_EQ(flow().getLocalVersion(), "1.1.0");
        EXPECT_EQ(getFileData("a.txt"), "updated");
        EXPECT_FALSE(flow().isVersionCleared());

        files.addToPackage("game.cfg", config("2:1.1.0"));
        flow().init("game.cfg");
        EXPECT_EQ(flow().getLocalVersion(), "2:1.1.0");
        EXPECT_EQ(getFileData("a.txt"), "packaged");
        EXPECT_TRUE(flow().isVersionCleared());
        EXPECT_FALSE(fs::exists(files.home(place)));
    }
}

TEST_F(InstalledVersion, ClearingFollowsNoLinkAndTouchesNothingElse) {
    files.addToHome("update/lua/deep/a.lua", "");
    files.addToHome("updates/kept.txt", "");
    fs::create_directory_symlink(files.home("updates"), files.home("update/link"));
    flow().clearVersion();
    EXPECT_FALSE(fs::exists(files.home("update")));

    fs::create_directory_symlink(files.home("updates"), files.home("update"));
    flow().clearVersion();
    EXPECT_TRUE(fs::exists(files.home("updates/kept.txt")));
}

TEST_F(InstalledVersion, AFreshInstanceKnowsWhatTheDeletedOneDid) {
    files.addToPackage("game.cfg", config("1.0.0"));
    files.addToHome("update/game.cfg", config("1.1.0"));
    relaunch();
    const auto searchPaths = engine::FileUtils::instance().getSearchPaths();

    SeverConsts::Free();
    EXPECT_EQ(flow().getLocalVersion(), "1.1.0");
    EXPECT_EQ(engine::FileUtils::instance().getSearchPaths(), searchPaths);
}
