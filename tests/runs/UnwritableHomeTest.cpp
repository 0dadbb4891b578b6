// A writable directory that takes nothing more: the player is told, and what was stored stays whole.

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>

#include "engine/files/Disk.h"
#include "support/FullDisk.h"
#include "support/SteppedGame.h"
#include "update/SeverConsts.h"
#include "update/UpdatePaths.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

enum class Fault { Full, ReadOnly };

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Fault.
void PrintTo(Fault fault, std::ostream* out) { *out << (fault == Fault::Full ? "Full" : "ReadOnly"); }

/// Makes permissions bind root too, in this thread and in those that it starts.
void obeyPermissions() {
    // A pid of 0 means the calling thread. Version 3 of the interface splits the capabilities into
    // two 32-bit halves, hence the array.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(::syscall(SYS_capget, &header, sets), 0);
    // CAP_DAC_OVERRIDE is number 1 and so sits in the first half. It lets root write past missing
    // permission bits, which would make ReadOnly no fault at all.
    sets[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    ASSERT_EQ(::syscall(SYS_capset, &header, sets), 0);
}

class UnwritableHome : public testing::TestWithParam<Fault>, protected SteppedGame {
protected:
    UnwritableHome() {
        obeyPermissions();
        files.addToHome("UserSettings.xml", "<settings><!-- from an earlier run --></settings>");
    }
    // Runs before the base classes are destroyed, so they find a writable home again.
    ~UnwritableHome() override { mendHome(); }

    /// A full disk still has room for the first bytes of a file.
    void breakHome(rlim_t room = 16) {
        if (GetParam() == Fault::Full) {
            mFullDisk.emplace(room);
        } else {
            changeWritePermission(fs::perm_options::remove);
        }
    }

    void mendHome() {
        // Undoes both faults, whichever was set, and may be called twice: resetting an empty
        // optional or adding a permission that is there changes nothing.
        mFullDisk.reset();
        changeWritePermission(fs::perm_options::add);
    }

    /// Each file's size and hash, by its path.
    std::map<std::string, std::pair<size_t, size_t>> storedFiles() const {
        std::map<std::string, std::pair<size_t, size_t>> stored;
        for (const auto& entry : fs::recursive_directory_iterator(files.home())) {
            if (!entry.is_regular_file()) continue;
            const std::string bytes = engine::disk::read(entry.path()).value();
            // Comparing two such maps shows a new, a missing or an altered file, even where the
            // size is unchanged.
            stored[entry.path()] = {bytes.size(), std::hash<std::string>()(bytes)};
        }
        return stored;
    }

private:
    void changeWritePermission(fs::perm_options change) const {
        // Without write permission a directory takes no new or renamed files, and a file cannot be
        // opened for writing.
        fs::permissions(files.home(), fs::perms::owner_write, change);
        for (const auto& entry : fs::recursive_directory_iterator(files.home())) {
            fs::permissions(entry, fs::perms::owner_write, change);
        }
    }

    std::optional<FullDisk> mFullDisk;
};

INSTANTIATE_TEST_SUITE_P(, UnwritableHome, testing::Values(Fault::Full, Fault::ReadOnly));

}  // namespace

TEST_P(UnwritableHome, AtTheLaunchBringsTheServerListsBoxWhoseButtonTriesAgain) {
    const auto before = storedFiles();
    breakHome();
    launch();
    passChannelCheck();
    EXPECT_THAT(awaitCall("showDialog"), HasSubstr("[204], 204"));
    EXPECT_EQ(storedFiles(), before);

    // Mended before the button is pressed, since the press starts the next try.
    mendHome();
    ok(204);
    reachEnterButton();
    enter();
}

TEST_P(UnwritableHome, DuringAnUpdateBringsTheFilesBoxAndKeepsTheOldFile) {
    const std::string stored = updatePaths::directory() + "/big.bin";
    const std::string offered(300000, 'n');
    files.addToHome(fs::relative(stored, files.home()), "old");
    files.addToPackage("offer/big.bin", offered);
    server.command("update 1.1.0 " + files.package("offer"));
    launch();
    passChannelCheck();
    EXPECT_THAT(awaitCall("showDialog"), HasSubstr(", 100, "));

    // The fault sets in once the update's list has been stored.
    server.command("fault /files/big.bin error");
    ok(100);
    awaitCall("showDialog");
    server.command("fault /files/big.bin none");
    // An earlier snapshot would lack the update's list, and would differ for that reason alone.
    const auto before = storedFiles();
    // Room for 150000 of the 300000 bytes makes the file break off midway on the full disk, and
    // the old one must survive that. ReadOnly ignores the number.
    breakHome(offered.size() / 2);
    ok(SeverConsts::kLastFileFailed);
    EXPECT_THAT(awaitCall("showDialog"), HasSubstr("big.bin[" + std::to_string(SeverConsts::kLastFileFailed)));
    EXPECT_EQ(storedFiles(), before);

    mendHome();
    ok(SeverConsts::kLastFileFailed);
    awaitLog("version 1.1.0 is current");
    // Comparing inside EXPECT_TRUE keeps a failure from printing 300000 bytes.
    EXPECT_TRUE(engine::disk::read(stored) == offered);
}

TEST_P(UnwritableHome, AtTheLoginDoesNotKeepThePlayerOut) {
    launch();
    passChannelCheck();
    reachEnterButton();
    const auto before = storedFiles();
    breakHome();
    enter();
    EXPECT_EQ(storedFiles(), before);
}
