#include <fcntl.h>
#include <sys/inotify.h>

#include <filesystem>
#include <functional>
#include <map>

#include "engine/base/Handle.h"
#include "engine/files/Disk.h"
#include "update/UpdateFlow.h"

namespace fs = std::filesystem;

namespace {

std::function<void()> gAroundRename;

/// A killed process leaves nothing but its files, so a kill at any moment is the writable directory as it was then.
class KilledUpdate : public UpdateFlow {
protected:
    using Contents = std::map<std::string, std::string>;

    Contents readHome() const {
        Contents contents;
        for (const auto& entry : fs::recursive_directory_iterator(files.home())) {
            if (auto bytes = engine::disk::read(entry.path())) contents[fs::relative(entry, files.home())] = *bytes;
        }
        return contents;
    }

    void relaunchOn(const Contents& contents) const {
        fs::remove_all(files.home());
        for (const auto& [name, bytes] : contents) files.addToHome(name, bytes);
        relaunch();
    }

    /// Takes whatever update the server offers.
    static bool becomesCurrent() {
        flow().start();
        return runUntil([] {
            if (flow().getListState() == ListState::UpdateAvailable) flow().updateResources();
            return flow().getListState() == ListState::Current;
        });
    }

    /// The states that the writable directory passes through during an update.
    std::vector<Contents> statesOfAnUpdate() {
        std::vector<Contents> states;
        gAroundRename = [&] { states.push_back(readHome()); };
        EXPECT_TRUE(becomesCurrent());
        gAroundRename = nullptr;
        return states;
    }

    std::string configOf(const std::string& version) const {
        return config(version, R"("sever": ")" + server.serverListAddress() + '"');
    }
};

}  // namespace

/// Takes the place of the C library's. Every file is written as a draft and then renamed, so the moments before and
/// after each rename are all that differ.
extern "C" int rename(const char* from, const char* to) noexcept {
    if (gAroundRename) gAroundRename();
    const int result = ::renameat(AT_FDCWD, from, AT_FDCWD, to);
    if (gAroundRename) gAroundRename();
    return result;
}

TEST_F(KilledUpdate, IsCompletedAtTheNextStartWhereverItWasKilled) {
    const Contents earlierUpdate{{"update/game.cfg", configOf("1.0.5")}, {"update/a.txt", "earlier"}};
    const std::tuple<const char*, Contents, std::string> cases[] = {
        {"first update, no configuration brought", {}, ""},
        {"later update, no configuration brought", earlierUpdate, ""},
        {"first update, with its configuration", {}, configOf("1.1.0")},
        {"later update, with its configuration", earlierUpdate, configOf("1.1.0")},
        {"later update, with an outdated configuration", earlierUpdate, configOf("1.0.0")},
        {"later update, with a damaged configuration", earlierUpdate, "{"}};
    for (const auto& [name, installed, broughtConfig] : cases) {
        relaunchOn({});
        if (!broughtConfig.empty()) files.addToHome("offer/game.cfg", broughtConfig);
        offerUpdate();
        relaunchOn(installed);
        const std::vector<Contents> states = statesOfAnUpdate();
        ASSERT_GE(states.size(), 12U) << "both lists, three files and the version are renamed";

        for (const Contents& state : states) {
            SCOPED_TRACE(name + (", killed at " + testing::PrintToString(state)));
            relaunchOn(state);
            ASSERT_TRUE(becomesCurrent());
            relaunch();
            ASSERT_EQ(flow().getLocalVersion(), "1.1.0");
            for (const std::string file : {"a.txt", "lua/b c#.lua", "z.txt"})
                ASSERT_EQ(getFileData(file), "new " + file);
        }
    }
}

TEST_F(KilledUpdate, LeavesNoFileThatWinsOverALaterPackage) {
    offerUpdate();
    relaunchOn({});
    const std::vector<Contents> states = statesOfAnUpdate();
    files.addToPackage("game.cfg", configOf("1.2.0"));
    files.addToPackage("a.txt", "packaged");
    for (const Contents& state : states) {
        relaunchOn(state);
        ASSERT_EQ(getFileData("a.txt"), "packaged") << testing::PrintToString(state);
    }
}

TEST_F(KilledUpdate, TheVersionOutlastsEveryFileThatIsBeingDiscarded) {
    for (int file = 0; file < 40; ++file) {
        files.addToHome("update/" + std::to_string(file), "");
        if (file == 20) files.addToHome("update/game.cfg", "");
    }
    const engine::Descriptor watch(::inotify_init1(IN_NONBLOCK));
    ASSERT_GE(::inotify_add_watch(watch.get(), files.home("update").c_str(), IN_DELETE), 0);
    flow().clearVersion();

    std::string last;
    alignas(inotify_event) char events[4096];
    const ssize_t length = ::read(watch.get(), events, sizeof events);
    for (ssize_t at = 0; at < length;) {
        const auto& event = *reinterpret_cast<const inotify_event*>(events + at);
        if (event.mask & IN_DELETE) last = event.name;
        at += static_cast<ssize_t>(sizeof event + event.len);
    }
    EXPECT_EQ(last, "game.cfg");
}
