// The driver's way from the login reply to the main frame.

#include "core/Language.h"
#include "core/VaribleManager.h"
#include "core/text/StringConverter.h"
#include "engine/base/Log.h"
#include "engine/lua/LuaEngine.h"
#include "engine/render/TextureCache.h"
#include "net/PacketManager.h"
#include "platform/libOS.h"
#include "shell/SoundManager.h"
#include "shell/application/GameApplication.h"
#include "shell/connection/LoginPacket.h"
#include "shell/driver/GamePrecedure.h"
#include "shell/driver/ScriptApiOpener.h"
#include "shell/mainframe/MainFrame.h"
#include "update/SeverConsts.h"

namespace {

// Counted from preEnterMainMenu() to the main frame, so the time that the sprite sheets still need
// is part of it.
constexpr float kLoginDataSeconds = 20;

// The progress shown while the player's data arrives. Only the packet that ends the data is counted.
constexpr int kPacketsExpected = 10;
// Ten packets would add 70, so the one that is counted adds 1 * 70 / 10 = 7 and the display goes
// from 90 to 97.
constexpr int kPercentOfAllPackets = 70;
constexpr int kPercentAtReply = 90;

// Gives the texture cache and the application the same limit, so that the two agree. The
// application may not exist, and then just the cache is set.
void applyTextureLimit() {
    const uint32_t bytes = StringConverter::parseUnsignedInt(VaribleManager::Get()->getSetting("MaxTexCacheBytes"),
                                                             GameApplication::kDefaultCacheByteLimit);
    engine::TextureCache::instance().setByteLimit(bytes);
    if (GameApplication* application = GameApplication::getInstance()) application->setMaxCacheByteSizeLimit(bytes);
}

}  // namespace

// Sets mNeedsLoginData and mDataComplete back, so skipLoginData() and setDataComplete() count only
// when they come after this call.
void GamePrecedure::beginLogin() {
    mInLoadingScene = true;
    mEnterMainRequested = false;
    mWaitingForLoginData = false;
    mNeedsLoginData = true;
    mDataComplete = false;
    mPacketsReceived = 0;
    mLoginDataWait = 0;
}

void GamePrecedure::preEnterMainMenu() {
    // Before the scripts start, so that their first lines already find the settings that an update
    // may have brought.
    readTables();
    engine::log("init lua environment");
    initLuaEnv();
    mWaitingForLoginData = true;
    mPacketsReceived = 0;
    engine::log("preEnterMainMenu end");
}

void GamePrecedure::readTables(bool force) {
    engine::log("readTables begin");
    // On a later login the log therefore shows "readTables begin" without its end.
    if (mTablesRead && !force) return;

    engine::log("Language begin");
    Language::Get()->clear();
    Language::Get()->init(kLanguageFile);
    engine::log("Language end");

    engine::log("VaribleManager begin");
    VaribleManager::Get()->reload();
    applyTextureLimit();
    engine::log("VaribleManager end");

    mTablesRead = true;
    engine::log("readTables end");
}

// The Lua engine outlives a logout, so a second login skips startScripts() and just sends the
// login call. mScriptsReady is set before that call, so a script that logs out from within it is
// still told of the logout.
void GamePrecedure::initLuaEnv() {
    if (!engine::LuaEngine::current()) startScripts();
    mScriptsReady = true;
    tellScripts("GamePrecedure_onAccountLogin");
}

void GamePrecedure::startScripts() {
    engine::LuaEngine& lua = engine::LuaEngine::start();
    // Must come before "main" is loaded, whose top-level code may use the API. The version is set
    // after that, so "main" can read it from its callbacks but not while it loads.
    openScriptApi(lua.state());
    lua.requireModule("main");
    lua.setGlobal("__GAME_VERSION_", SeverConsts::Get()->getLocalVersion());
    tellScripts("GamePrecedure_preEnterMainMenu");
    lua.logStackSize();
}

void GamePrecedure::waitForLoginData(float dt) {
    // Goes back to 0 in each frame without a wait, so every wait gets the full 20 seconds, even
    // after a login that was given up.
    mLoginDataWait = mWaitingForLoginData ? mLoginDataWait + dt : 0;
    if (mLoginDataWait > kLoginDataSeconds) return giveUpLogin();

    LoginScreen* screen = getLoadingFrame();
    if (!mWaitingForLoginData || !screen) return;
    screen->showLoginingInPercent(kPercentAtReply + mPacketsReceived * kPercentOfAllPackets / kPacketsExpected);
    screen->showLoadingAniPage();
}

void GamePrecedure::giveUpLogin() {
    engine::log("The login is given up: the game was not ready in time");
    stopWaitingForLoginData();
    LoginPacket::Get()->setEnabled(false);
    PacketManager::Get()->disconnect();
}

// Leaves the player on the login frame with the enter button back. Once the main frame is current,
// the flags are already clear and there is no login frame to change.
void GamePrecedure::onConnectFailed(const std::string& /*host*/, int /*port*/) { stopWaitingForLoginData(); }

/// The waiting animation has to go as well: it would take every tap on the enter button.
void GamePrecedure::stopWaitingForLoginData() {
    mWaitingForLoginData = false;
    // Without this, data that arrives late could still take the player into the main frame after
    // the enter button has come back.
    mEnterMainRequested = false;
    if (LoginScreen* screen = getLoadingFrame()) {
        screen->showEnter();
        screen->hidLoadingAniPage();
    }
}

// The tables, the scripts and the sheets stay ready over a logout, so a later login normally waits
// just for the request and the player's data.
bool GamePrecedure::isReadyForMainFrame() const {
    return mEnterMainRequested && (mDataComplete || !mNeedsLoginData) && mTablesRead && mScriptsReady &&
           areSheetsLoaded();
}

void GamePrecedure::switchToMainFrame() {
    PacketManager::Get()->removePacketHandler(this);
    LoginPacket::Get()->setEnabled(true);
    mPreloader.releaseLayouts();
    mEnterMainRequested = false;
    // The flags change before the main frame is entered, because its first pages may call
    // reEnterLoading(), which sets mInLoadingScene again. The test further down relies on seeing
    // that.
    mInLoadingScene = false;
    mWaitingForLoginData = false;
    SeverConsts::Get()->exitServerConst();
    // Not at launch: only now is it known whether the player has effects on, and whether the device can play them.
    SoundManager::Get()->init();

    if (!mMainFrame) mMainFrame = MainFrame::getInstance();
    mScreens.ChangeState(mMainFrame.get());
    libOS::getInstance()->setWaiting(false);
    // The first pages' scripts may have gone straight back.
    if (!mInLoadingScene) releaseLoadingFrame();
    purgeUnusedPictures();
}
