/*
 * Unpacks archives made by the zip program inside a sandbox, with ZipUncompress called through a
 * Lua binding. queue() starts a job whose Lua handler note() collects its events, and finishJob()
 * updates the Scheduler until the last event is "end" or "error". The tests compare the event text
 * with the files on disk, and expect a refused archive to leave the folder as it was.
 */
#include "core/files/ZipUncompress.h"

#include <gmock/gmock.h>

#include "engine/files/Disk.h"
#include "engine/lua/Module.h"
#include "support/Eventually.h"
#include "support/FullDisk.h"
#include "support/LuaSession.h"
#include "support/Noise.h"
#include "support/Sandbox.h"
#include "support/Shell.h"

namespace {

int openUnzip(lua_State* state) {
    engine::lua::Module(state).function(
        "unzip", [](const char* directory, const char* zip, engine::LuaHandler handler) {
            ZipUncompress::getInstance()->uncompressTo(directory, zip, std::move(handler));
        });
    return 0;
}

class Unzipping : public testing::Test {
protected:
    Unzipping() {
        sandbox.addToPackage("art/large", noise(100'000));
        sandbox.addToPackage("art/empty", "");
        sandbox.addToPackage("XX/note", "plain words");
        ZipUncompress::createDir(sandbox.home("out"));
        // note() joins its arguments and cuts the output folder out of them, so the expected texts
        // do not depend on the sandbox's path. The inner gsub puts % before punctuation, because
        // the path serves as a Lua pattern.
        lua.run("out = '" + sandbox.home("out/") + "'" + R"(
            events = {}
            function note(...) events[#events + 1] = table.concat({...}, ' '):gsub(out:gsub('%p', '%%%0'), '') end)");
    }

    /// Makes an archive with the zip program, then replaces every `from` in its bytes.
    std::string archive(const std::string& arguments, const std::string& from = "", const std::string& to = "") {
        const std::string name = std::to_string(++mArchives) + ".zip";
        shell("cd " + sandbox.package() + " && zip -q " + sandbox.home(name) + " " + arguments);
        std::string bytes = *engine::disk::read(sandbox.home(name));
        // A zip file holds each name twice, in the entry's header and in the central directory, so
        // every occurrence is replaced. Callers pass texts of equal length, which keeps the
        // archive's offsets valid.
        for (size_t at = 0; !from.empty() && (at = bytes.find(from, at)) != std::string::npos; at += to.size()) {
            bytes.replace(at, from.size(), to);
        }
        sandbox.addToHome(name, bytes);
        return sandbox.home(name);
    }

    void queue(const std::string& zip) { lua.run("unzip(out, '" + zip + "', note)"); }

    /// Runs frames up to the end of one job, and gives its events.
    std::string finishJob() {
        // Forgets the previous job's events, whose "end" would otherwise finish this one at once.
        lua.run("events = {}");
        EXPECT_TRUE(eventually([&] {
            engine::Scheduler::instance().update(0);
            return lua.run("events[#events] == 'end' or events[#events] == 'error'") == "true";
        }));
        return lua.run("table.concat(events, ', ')");
    }

    Sandbox sandbox;
    LuaSession lua{openUnzip};

private:
    int mArchives = 0;
};

TEST_F(Unzipping, ReportsEveryEntryAndEndsOneJobAFrame) {
    // This job has no handler and stays silent; its result shows in the note file checked at the
    // end.
    ZipUncompress::getInstance()->uncompressTo(sandbox.home("out/"), archive("XX XX/note"), {});
    queue(archive("art art/large art/empty"));
    queue(sandbox.home("absent.zip"));
    // Had both jobs ended in one frame, this text would also contain the second job's "error".
    EXPECT_EQ(finishJob(), "begin 3, update 1 art/, update 2 art/large, update 3 art/empty, end");
    EXPECT_EQ(finishJob(), "error");
    EXPECT_TRUE(engine::disk::read(sandbox.home("out/art/large")) == noise(100'000));
    EXPECT_EQ(engine::disk::read(sandbox.home("out/art/empty")), "");
    EXPECT_EQ(engine::disk::read(sandbox.home("out/XX/note")), "plain words");
}

TEST_F(Unzipping, ServesAJobQueuedAsTheWorkerEnds) {
    const std::string zip = archive("XX");
    for (int round = 0; round < 200; ++round) {
        queue(zip);
        // The pause grows from 0 to 398 microseconds, so that the second job arrives at many
        // different moments around the end of the first.
        std::this_thread::sleep_for(std::chrono::microseconds(2 * round));
        queue(zip);
        ASSERT_EQ(finishJob() + "; " + finishJob(), "begin 1, update 1 XX/, end; begin 1, update 1 XX/, end");
    }
}

TEST_F(Unzipping, RefusesWhatIsDamagedOrLeadsOutside) {
    // Two folders of 201 characters with their slashes and a name of 111 make 513.
    const std::string deep = std::string(200, 'a') + "/" + std::string(200, 'b') + "/";
    sandbox.addToPackage(deep + std::string(111, 'c'), "a name of 513 bytes");
    // Puts the long folders in place, so a missing folder cannot be the reason for the refusal.
    sandbox.addToHome("out/" + deep + "folders", "");
    sandbox.addToHome("out/XX/note", "old");
    // Option -0 stores the note uncompressed, which lets "plain" be found and changed while the
    // recorded CRC stays.
    const std::pair<const char*, std::string> cases[] = {
        {"a folder that is not listed", archive("art/large")},
        {"a step up", archive("XX/note", "XX/note", "../note")},
        {"an absolute name", archive("XX/note", "XX/note", "/X_note")},
        {"a wrong CRC", archive("-0 XX/note", "plain", "PLAIN")},
        {"a password", archive("-P secret XX/note")},
        {"a long name", archive(deep + std::string(111, 'c'))},
    };
    const auto files = [&] { return shell("find " + sandbox.home() + " | sort"); };
    const std::string before = files();
    for (const auto& [fault, zip] : cases) {
        queue(zip);
        EXPECT_EQ(finishJob(), "begin 1, error") << fault;
        // Comparing the whole listing also catches leftover temporary files and files written
        // outside the output folder.
        EXPECT_EQ(files(), before) << fault;
        EXPECT_EQ(engine::disk::read(sandbox.home("out/XX/note")), "old") << fault;
    }
}

TEST_F(Unzipping, AFullDiskIsAnError) {
    const std::string zip = archive("art art/large");
    // Takes effect after the archive is written. The limit lies below the 100,000 bytes of noise,
    // so the folder is made but the file fails.
    const FullDisk full(50'000);
    queue(zip);
    EXPECT_EQ(finishJob(), "begin 2, update 1 art/, error");
}

}  // namespace
