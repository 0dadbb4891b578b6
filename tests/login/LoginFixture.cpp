/*
 * Sets up a complete login environment and drives it from outside. The constructor prepares the
 * package, the server's answers and the host's answers; `launch` then starts the driver, and
 * `reachEnterButton` carries on through the channel login. Waiting is done by running tiny frames
 * until a condition holds. What the player sees is read from the visible labels of the frame, and
 * the same labels tell `tap` where to touch.
 */
#include "login/LoginFixture.h"

#include <cstdlib>

#include "engine/host/Java.h"
#include "engine/text/Label.h"
#include "layout/LayoutManager.h"
#include "shell/driver/GamePrecedure.h"
#include "support/Eventually.h"

namespace {

void collectLabels(const engine::Node& node, std::vector<const engine::Label*>& labels) {
    // A hidden node hides everything below it, so its children are not visited even if they are
    // marked visible themselves.
    if (!node.isVisible()) return;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) labels.push_back(label);
    for (const auto& child : node.getChildren()) collectLabels(*child, labels);
}

std::vector<const engine::Label*> visibleLabels(const engine::Node& root) {
    std::vector<const engine::Label*> labels;
    collectLabels(root, labels);
    return labels;
}

}  // namespace

LoginFixture::LoginFixture() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    files.copyDemoPackage();
    files.addToPackage("game.cfg",
                       R"({"version": 1, "localVerson": "1.0.0", "sever": ")" + server.serverListAddress() + "\"}");
    // The script prints a text so that tests can see in the log when the reset function was
    // called.
    files.addToPackage("lua/main.lua", "function resetAllLuaDataAndScene() print('data dropped') end");
    // Without an announcement nothing lies over the enter button; a test that wants one sets it
    // before launching.
    server.command("list AnnouncementContent null");
    host.answer("getNetworkStatus", "1");
}

// The game is ended here because the stage, server, host and files are destroyed only after this
// body.
LoginFixture::~LoginFixture() { GamePrecedure::Get()->exitGame(); }

LoadingFrame& LoginFixture::frame() { return *LayoutManager::Get()->getPage<LoadingFrame>(); }

void LoginFixture::launch() {
    SeverConsts::initSearchPath();
    SeverConsts::setAdditionalSearchPath();
    GamePrecedure::Get()->init();
    GamePrecedure::Get()->enterLoading();
    stage.step();
    engine::engineHelper.call("nativeNotifyPlatformGameUpdateResult", 0, 0, 0, "");
}

void LoginFixture::reachEnterButton() {
    launch();
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_NE(awaitCall("callPlatformLogin"), "");
    reportChannelLogin();
}

void LoginFixture::reportChannelLogin() {
    // The answers must be in place before the call below, which itself carries nothing but a
    // result code.
    host.answer("getPlatformLoginStatus", "true");
    host.answer("getPlatformLoginUin", "ann");
    host.answer("getPlatformUserNickName", "Ann");
    engine::engineHelper.call("nativeNotifyPlatformLoginResult", 0);
}

bool LoginFixture::runUntil(const std::function<bool()>& condition) {
    // The condition is tried before each frame. The comma expression steps the stage and yields
    // false, which asks for another try; a thousand tries use only 0.1 seconds of game time.
    return eventually([&] { return condition() || (stage.step(0.0001f), false); });
}

std::string LoginFixture::awaitCall(const std::string& start) {
    std::vector<std::string> calls;
    // The calls are stored by the condition itself. If several match, only the first is returned,
    // and if none comes in time the result is empty.
    return runUntil([&] { return !(calls = host.takeCalls(start)).empty(); }) ? calls.front() : "";
}

void LoginFixture::ok(int tag) { engine::engineHelper.call("nativeDialogOkCallback", tag); }

std::vector<std::string> LoginFixture::shownTexts() {
    std::vector<std::string> texts;
    for (const engine::Label* label : visibleLabels(frame())) texts.push_back(label->getString());
    return texts;
}

bool LoginFixture::shows(const std::string& text) { return testing::Value(shownTexts(), testing::Contains(text)); }

engine::Point LoginFixture::placeOf(const std::string& text) {
    const auto labels = visibleLabels(frame());
    // Labels were collected parents first and in child order, so searching from the back finds the
    // one drawn last.
    const auto label = std::find_if(labels.rbegin(), labels.rend(), [&](auto* l) { return l->getString() == text; });
    if (label == labels.rend()) throw std::runtime_error("nothing shows \"" + text + '"');
    const engine::Size size = (*label)->getContentSize();
    return (*label)->convertToWorldSpace({size.width / 2, size.height / 2});
}
