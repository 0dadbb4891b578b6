/*
 * Exercises file lookup, disk writes, property lists and saved settings inside a sandbox with a
 * package folder and a writable home folder. Tests place files in either one, then ask the engine
 * for them by short name or full path. Failures are checked by their empty or false result and,
 * where a report matters, by the captured log.
 */
#include <gmock/gmock.h>

#include "engine/files/Disk.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/files/UserSettings.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct Files : testing::Test {
    Sandbox sandbox;
    FileUtils& files = FileUtils::instance();
};

TEST_F(Files, TheFirstSearchPathWinsAndWithinItTheResolutionFolder) {
    // The order is the priority: the home folder comes first, so a downloaded file replaces the
    // packaged one.
    files.setSearchPaths({sandbox.home("update"), "", "lua"});
    files.addResolutionFolder("hd");
    EXPECT_FALSE(files.isFileExist("a.txt"));

    // Each file added from here on outranks the one before, so a remembered lookup, even the
    // earlier miss, would give a stale answer.
    sandbox.addToPackage("lua/a.txt", "plain");
    EXPECT_EQ(files.fullPathForFilename("a.txt"), "lua/a.txt");
    sandbox.addToPackage("lua/hd/a.txt", "sharp");
    EXPECT_EQ(files.getFileData("a.txt"), "sharp");
    sandbox.addToHome("update/a.txt", "downloaded");
    EXPECT_EQ(files.fullPathForFilename("a.txt"), sandbox.home("update/a.txt"));
    EXPECT_EQ(files.getFileData("a.txt"), "downloaded");
}

TEST_F(Files, TheCrcCoversTheBytesBeforeDecoding) {
    sandbox.addToPackage("a.txt", "123456789");
    // The decoder cuts the text to three bytes, while 0xBB3D is the standard CRC-16/ARC check
    // value for all nine digits.
    files.setDecodeBufferFun([](std::string bytes) { return std::optional(bytes.erase(3)); });
    uint16_t crc = 0;
    EXPECT_EQ(files.getFileData("a.txt", IfMissing::Notify, &crc), "123");
    EXPECT_EQ(crc, 0xBB3D);
}

TEST_F(Files, AMissingFileIsReportedOnRequestAndAPictureGetsThePlaceholder) {
    sandbox.addToPackage("mainScene/empty.png", "placeholder");
    LogCapture log;
    // Silent for three different reasons: no report requested, a .msg file, and a name without an
    // extension.
    EXPECT_FALSE(files.getFileData("a.png"));
    EXPECT_FALSE(files.getFileData("a.msg", IfMissing::Notify));
    EXPECT_FALSE(files.getFileData("nodot", IfMissing::Notify));
    EXPECT_EQ(log.take(), "");

    EXPECT_FALSE(files.getFileData("a.txt", IfMissing::Notify));
    EXPECT_THAT(log.take(), HasSubstr("Get data from file(a.txt) failed!"));
    // The upper case extension still counts as a picture, so the placeholder's bytes come back
    // instead of nothing.
    EXPECT_EQ(files.getFileData("a.PNG", IfMissing::Notify), "placeholder");
}

TEST_F(Files, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
    const std::string path = sandbox.home("a/b/c.txt");
    ASSERT_TRUE(disk::write(path, "old"));

    // The 100 bytes below do not fit into the 10 given here. Writing straight over the old file
    // would have destroyed it by the time the failure shows.
    const FullDisk full(10);
    EXPECT_FALSE(disk::write(path, std::string(100, 'x')));
    EXPECT_EQ(disk::read(path), "old");
    // c.txt is a regular file, so it cannot serve as a folder for the new one.
    EXPECT_FALSE(disk::write(path + "/below-a-file", "x"));
}

TEST_F(Files, APropertyListKeepsItsOrder) {
    sandbox.addToPackage("a.plist",
                         "<plist><dict><key>z</key><true/><key>a</key><dict><key>n</key><integer>3</integer></dict>"
                         "</dict></plist>");
    const auto list = loadPropertyList("a.plist");
    ASSERT_TRUE(list);
    // Sorted keys would put "a" first; "z" in front proves document order.
    EXPECT_EQ(list->items.front().key, "z");
    EXPECT_EQ(list->find("a")->find("n")->text, "3");
}

TEST_F(Files, ABrokenPropertyListNamesItsLine) {
    // Each text has its fault on the second line: a wrong closing tag, a list without a value, a
    // key without a value, and an unknown element.
    for (const char* text : {"<plist>\n<dict></plist>", "\n<plist/>", "<plist><dict>\n<key>a</key></dict></plist>",
                             "<plist><dict><key>a</key>\n<what/></dict></plist>"}) {
        sandbox.addToPackage("a.plist", text);
        LogCapture log;
        EXPECT_FALSE(loadPropertyList("a.plist")) << text;
        EXPECT_THAT(log.text(), StartsWith("a.plist:2: ")) << text;
    }
}

TEST_F(Files, SettingsComeBackInTheNextRun) {
    // Used as key and as value, this covers outer spaces, line breaks, tabs, quotes, markup
    // characters and a letter outside ASCII.
    const std::string awkward = " <a>\n\t\"é\"& ";
    UserSettings first(sandbox.home("s.xml"));
    first.setStringForKey(awkward, awkward);
    first.setIntegerForKey("number", -7);

    // The first object still exists here, so its setters must have written the file without
    // waiting for its destructor.
    const UserSettings second(sandbox.home("s.xml"));
    EXPECT_EQ(second.getStringForKey(awkward), awkward);
    EXPECT_EQ(second.getIntegerForKey("number"), -7);
    EXPECT_EQ(second.getIntegerForKey("absent", 5), 5);
}

TEST_F(Files, DamagedSettingsAreSetAside) {
    for (const char* damaged : {"<settings><setting key=", "<other/>"}) {
        sandbox.addToHome("s.xml", damaged);
        // Loading moves the unreadable file aside and the setter writes a new one. The second
        // round finds the first backup's name taken and uses a numbered one.
        UserSettings(sandbox.home("s.xml")).setIntegerForKey("number", 1);
    }
    EXPECT_EQ(disk::read(sandbox.home("s.xml.damaged")), "<settings><setting key=");
    EXPECT_EQ(disk::read(sandbox.home("s.xml.damaged2")), "<other/>");
    EXPECT_EQ(UserSettings(sandbox.home("s.xml")).getIntegerForKey("number"), 1);
}

}  // namespace
}  // namespace engine
