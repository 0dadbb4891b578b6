#pragma once

#include "engine/host/Java.h"
#include "support/Eventually.h"
#include "support/StandInServer.h"
#include "update/UpdateFixture.h"

/// `SeverConsts` against the stand-in web server, with the test in the place of the login frame and the player.
class UpdateFlow : public UpdateFixture {
protected:
    using ListState = SeverConsts::ListState;
    using UpdateState = SeverConsts::UpdateState;

    UpdateFlow() {
        host.answer("getNetworkStatus", "1");
        install(server.serverListAddress());
    }

    void install(const std::string& address, const std::string& backup = "") {
        files.addToPackage("game.cfg", config("1.0.0", R"("own": "kept", "sever": ")" + address +
                                                           R"(", "severBackup": ")" + backup + '"'));
        relaunch();
    }

    template <class Condition>
    static bool runUntil(Condition condition) {
        return eventually([&] { return condition() || (flow().update(), condition()); });
    }
    static bool reaches(ListState state) {
        return runUntil([&] { return flow().getListState() == state; });
    }
    static bool reaches(UpdateState state) {
        return runUntil([&] { return flow().getUpdateState() == state; });
    }

    /// Runs until a message box comes, and gives its text and tag.
    std::string nextBox() {
        std::vector<std::string> boxes;
        if (!runUntil([&] { return !(boxes = host.takeCalls("showDialog")).empty(); })) return "no box";
        const std::string call = boxes.front();
        const size_t start = call.find(", ") + 2;
        return call.substr(start, call.rfind(", ") - start);
    }
    static void ok(int tag) { engine::engineHelper.call("nativeDialogOkCallback", tag); }

    /// Offers version 1.1.0 with three files, and fetches the server list that says so.
    void offerUpdate() {
        for (const std::string name : {"a.txt", "lua/b c#.lua", "z.txt"})
            files.addToHome("offer/" + name, "new " + name);
        server.command("update 1.1.0 " + files.home("offer"));
        flow().start();
        ASSERT_TRUE(reaches(ListState::UpdateAvailable));
    }

    static std::string updateList(const std::string& version, const std::string& entries) {
        return R"({"version": 1, "severVersion": ")" + version + R"(", "files": [)" + entries + "]}";
    }

    StandInServer server;
};
