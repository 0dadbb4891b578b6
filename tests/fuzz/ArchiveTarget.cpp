/*
 * Unpacks zip archives and compares the files on disk with what the progress callbacks reported.
 * `read` tries the input twice: as raw archive bytes, and as entry names that `archiveOf` packs
 * into a well-formed archive. This way changed bytes reach the handling of paths and not just the
 * parsing of headers.
 */
#include <minizip/zip.h>

#include <filesystem>
#include <set>

#include "core/files/ZipArchive.h"
#include "core/text/GameMaths.h"
#include "engine/files/Disk.h"
#include "fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

/// Zip archives. Each input is unpacked as it is, and again as the entry names, one a line, of a sound archive.
class ArchiveTarget : public FuzzTarget {
public:
    Inputs seeds() const override {
        const std::string names = "a/\na/b.txt\nc";
        return {names, "a/\na/../../b", archiveOf(names, Z_DEFLATED), archiveOf("a", 0), archiveOf("a", 0, true)};
    }

    void read(const std::string& input) override {
        unpack(input);
        unpack(archiveOf(input.substr(0, 700), 0));
    }

private:
    std::string archiveOf(const std::string& names, int method, bool zip64 = false) const {
        const std::string path = files.package("made.zip");
        const std::string content(40, 'z');
        const zipFile archive = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
        for (const std::string& name : GameMaths::split(names, "\n")) {
            zipOpenNewFileInZip64(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, method, 1, zip64);
            zipWriteInFileInZip(archive, content.data(), content.size());
        }
        // Closing writes the archive's central directory, so the file can be read back only after
        // this.
        zipClose(archive, nullptr);
        return engine::disk::read(path).value();
    }

    void unpack(const std::string& archive) const {
        // So deep that an entry which climbs out still lands where it is seen.
        const std::string folder = files.home("1/2/3/");
        fs::create_directories(folder);
        files.addToPackage("input.zip", archive);

        int announced = 0;
        std::set<fs::path> reported;
        int done = 0;
        const ZipProgress progress{[&](int count) { announced = count; },
                                   [&](int number, const std::string& path) {
                                       EXPECT_EQ(number, ++done);
                                       // Normalised, so that a reported path such as `x/./y`
                                       // equals the one found when walking the disk.
                                       reported.insert(fs::path(path).lexically_normal());
                                   }};
        // A failed unpacking may stop early, so the announced count binds only a successful one;
        // the checks below hold for both.
        if (unpackZip(files.package("input.zip"), folder, progress)) {
            EXPECT_EQ(done, announced);
        }

        for (const fs::path& path : reported) {
            // The folder ends in a slash, so a sibling such as `1/2/33` does not pass for being
            // inside it.
            EXPECT_EQ(path.string().rfind(folder, 0), 0u) << path;
            EXPECT_TRUE(fs::exists(path)) << path << " is reported and missing";
        }
        // Walks the whole home folder and not just the target, to find files written elsewhere.
        // Directories need not be reported.
        for (const auto& entry : fs::recursive_directory_iterator(files.home())) {
            EXPECT_TRUE(entry.is_directory() || reported.count(entry.path())) << entry.path() << " is left behind";
        }
        // The next unpacking uses the same folder, where files left from this one would count as
        // unreported.
        fs::remove_all(files.home("1"));
    }
};

const FuzzRegistration<ArchiveTarget> registration("archive");

}  // namespace
