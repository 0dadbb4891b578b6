/*
 * Plays the game's surroundings and moves it on frame by frame. Waiting means running frames of
 * nearly no length until a log line or a call to Java turns up, so the order of events is driven
 * by replies and not by the clock. The steps build on each other: launch, passChannelCheck,
 * reachEnterButton, enter. Answers for the host are set before the event that makes the game ask
 * for them.
 */
#include "support/SteppedGame.h"

#include <GLES2/gl2.h>

#include <cstdlib>
#include <regex>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/files/Disk.h"
#include "engine/host/Java.h"
#include "shell/application/GameApplication.h"
#include "support/Eventually.h"

namespace {

constexpr engine::Size kFrame{640, 960};
constexpr float kNextToNoTime = 0.0001f;

}  // namespace

SteppedGame::SteppedGame(float scale)
    : stage(static_cast<int>(kFrame.width * scale), static_cast<int>(kFrame.height * scale)) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    files.copyDemoPackage();
    // The configuration is read from the copy, so the copy comes first. Only scheme, host and port
    // of its addresses are replaced; paths stay.
    const std::string config = engine::disk::read(files.package("game.cfg")).value();
    files.addToPackage("game.cfg", std::regex_replace(config, std::regex("http://[0-9.:]+"), server.addressOf("")));
    server.command("veterans");
    host.answer("getNetworkStatus", "1");
    engine::takeLog();  // lines are kept from the first take on
}

SteppedGame::~SteppedGame() {
    // The application is told while the stage, the server and the host are still there.
    if (mApplication) mApplication->applicationWillGoToExit();
}

void SteppedGame::launch() {
    mApplication = std::make_unique<GameApplication>();
    mApplication->run();
    step(kNextToNoTime);
}

void SteppedGame::passChannelCheck() { engine::engineHelper.call("nativeNotifyPlatformGameUpdateResult", 0, 0, 0, ""); }

void SteppedGame::reachEnterButton() {
    host.answer("getPlatformLoginStatus", "false");
    awaitCall("callPlatformLogin");
    // The answers change only after the game has asked for a login, and before it hears the
    // result.
    host.answer("getPlatformLoginStatus", "true");
    host.answer("getPlatformLoginUin", "ann");
    engine::engineHelper.call("nativeNotifyPlatformLoginResult", 0);
    awaitLog("showing the announcement");
    tap(320, 718);
}

void SteppedGame::enter() {
    tap(320, 826);
    awaitLog("entered MainScenePage");
    skip(2);  // the fade
}

void SteppedGame::step(float seconds) {
    stage.step(seconds);
    glFinish();
}

void SteppedGame::runUntil(const std::string& what, const std::function<bool()>& condition) {
    // The condition is checked before each frame, so one that already holds costs none; the comma
    // makes a frame count as "not yet".
    if (!eventually([&] { return condition() || (step(kNextToNoTime), false); })) {
        throw std::runtime_error("waited in vain for " + what);
    }
}

void SteppedGame::awaitLog(const std::string& text) {
    runUntil(text, [&] { return (mUnmatchedLog += engine::takeLog()).find(text) != std::string::npos; });
    if (mUnmatchedLog.find("LUA ERROR") != std::string::npos) throw std::runtime_error("a script has failed");
    // Keeps what follows the match for the next wait: after "b" is found in "a b c", " c" remains.
    mUnmatchedLog.erase(0, mUnmatchedLog.find(text) + text.size());
}

std::string SteppedGame::awaitCall(const std::string& start) {
    std::vector<std::string> calls;
    runUntil(start, [&] { return !(calls = host.takeCalls(start)).empty(); });
    // Other calls taken in the same batch are dropped.
    return calls.front();
}

void SteppedGame::skip(float seconds) {
    constexpr int kFrames = 3;
    for (int frame = 0; frame < kFrames; ++frame) step(seconds / kFrames);
}

void SteppedGame::tap(float x, float y) {
    // Steps count y from the top, the stage from the bottom: 826 becomes 134, whatever the scale.
    stage.tap({x, kFrame.height - y});
    step(kNextToNoTime);
}

void SteppedGame::ok(int tag) { engine::engineHelper.call("nativeDialogOkCallback", tag); }
