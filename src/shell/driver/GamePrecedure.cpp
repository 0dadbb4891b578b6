/*
 * Turns flags into screen changes: calls such as tryReEnterLoading() and enterMainMenu() just
 * leave a request, and update(), which init() hands to the scheduler, acts on it after the clocks,
 * the screen and the services have had their turn. mInLoadingScene decides what the rest of a
 * frame is for, either login progress and preloading or the scripts and the heartbeat. The state
 * machine is given bare pointers while the driver's members hold the references, so a screen has
 * to be left before its reference is dropped.
 */
#include "shell/driver/GamePrecedure.h"

#include <ctime>
#include <limits>
#include <utility>

#include "Protobuf/KT.pb.h"
#include "Protobuf/SysProtocol.pb.h"
#include "core/Language.h"
#include "core/TimeCalculator.h"
#include "core/VaribleManager.h"
#include "core/messages/MessageManager.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Process.h"
#include "layout/LayoutManager.h"
#include "net/PacketManager.h"
#include "platform/GamePlatformInfo.h"
#include "platform/libPlatformManager.h"
#include "shell/RunStates.h"
#include "shell/ScriptCalls.h"
#include "shell/SoundManager.h"
#include "shell/application/GameApplication.h"
#include "shell/application/Screenshot.h"
#include "shell/buyingCheck.h"
#include "shell/connection/LoginPacket.h"
#include "shell/connection/waitingManager.h"
#include "shell/driver/LogoFrame.h"
#include "shell/mainframe/MainFrame.h"
#include "tables/Teardown.h"
#include "update/SeverConsts.h"

namespace {

constexpr float kHeartbeatSeconds = 30;

}  // namespace

GamePrecedure::GamePrecedure() = default;

GamePrecedure::~GamePrecedure() { mScreens.ChangeState(nullptr); }

void GamePrecedure::init() {
    if (mInitialised) return;
    GamePlatformInfo::getInstance()->registerPlatform();
    // This packet just moves the percentage on the login frame, through mPacketsReceived. That the
    // data is complete is told separately, by setDataComplete().
    PacketManager::Get()->registerPacketHandler(ASSEMBLE_FINISH_S, this);
    TimeCalculator::Get()->init();
    Language::Get()->init(kLanguageFile);
    mUpdateCall = engine::Scheduler::instance().everyFrame([this](float dt) { update(dt); });
    buyingCheck::Get()->init();
    mInitialised = true;
    mTablesRead = false;
    engine::log("*************GamePrecedure::init finished****************");
}

void GamePrecedure::unInit() {
    // The exchange clears the flag, so a second call does not free the tables again, and the next
    // preEnterMainMenu() reads the language and the settings anew.
    if (std::exchange(mTablesRead, false)) {
        freeDataTables();
        buyingCheck::Free();
    }
    TimeCalculator::Free();
    SeverConsts::Free();
    waitingManager::Free();
    LoginPacket::Free();
}

void GamePrecedure::exitGame() {
    // Has to come before the references below are dropped, because the state machine still points
    // to the screen.
    mScreens.ChangeState(nullptr);
    releaseLoadingFrame();
    mMainFrame = nullptr;
    PacketManager::Get()->disconnect();
    mUpdateCall.cancel();
}

void GamePrecedure::update(float dt) {
    advanceClocks(dt);
    runStates(mScreens, this);
    pumpServices(dt);

    if (mLogoFrame && mLogoFrame->isDone()) {
        // The login frame is entered while the logo still exists, because changing the state has
        // to leave the logo first.
        enterLoading();
        mLogoFrame.reset();
    }
    // The request is cleared before the logout runs, so one made during it is kept for the next
    // frame. The rest of this frame is skipped, since the login has just been set back to its
    // start.
    if (std::exchange(mReEnterRequested, false)) return reEnterLoading();

    if (mInLoadingScene) waitForLoginData(dt);
    if (isReadyForMainFrame()) {
        switchToMainFrame();
    } else if (mInLoadingScene) {
        // No sheet is loaded before the list is Current. As isReadyForMainFrame() asks for the
        // sheets, the first way into the main frame waits for the list too.
        if (SeverConsts::Get()->getListState() == SeverConsts::ListState::Current) mPreloader.step();
    } else {
        tellScripts("GamePrecedure_update");
        if (!mInLoadingScene) sendHeartbeatIfDue(dt);  // unless they have just logged out
    }
}

void GamePrecedure::advanceClocks(float dt) {
    mFrameTime = dt;
    mTotalTime += dt;
    mSinceSecond += dt;
    if (mSinceSecond > 1) {
        // Taking off 1 instead of clearing keeps the remainder: 0.99 + 0.03 gives 1.02 and leaves
        // 0.02. A frame adds one second at most, so after a frame of 3.5 seconds the other two are
        // made up in the frames that follow.
        mSinceSecond -= 1;
        // Stops at the largest int, since signed overflow is undefined.
        if (mServerTime < std::numeric_limits<int>::max()) ++mServerTime;
    }
}

void GamePrecedure::pumpServices(float dt) {
    PacketManager::Get()->update(dt);
    MessageManager::Get()->update();
    waitingManager::Get()->update(dt);
    TimeCalculator::Get()->update();
    LoginPacket::Get()->update(dt);
}

// Time counts here only outside the login. The frame that passes 30 seconds still just adds its
// time, and the next call sends and starts again from 0. The timestamp is the device's clock, not
// mServerTime.
void GamePrecedure::sendHeartbeatIfDue(float dt) {
    if (mSinceHeartbeat <= kHeartbeatSeconds) {
        mSinceHeartbeat += dt;
        return;
    }
    mSinceHeartbeat = 0;
    KTHeartBeat heartbeat;
    heartbeat.set_timestamp(static_cast<int>(std::time(nullptr)));
    PacketManager::Get()->sendPakcet(HEART_BEAT, &heartbeat, false);
}

void GamePrecedure::enterLogoMovie() {
    if (!mLogoFrame) {
        // Held until releaseLoadingFrame(), so the login frame's layout is loaded before that
        // frame is asked for.
        mLogoLayout = LayoutManager::Get()->createAndLoad("LoadingFrame.vlay");
        mLogoFrame = std::make_unique<LogoFrame>();
    }
    mScreens.ChangeState(mLogoFrame.get());
}

void GamePrecedure::enterLoading() {
    if (!mLoadingFrame) mLoadingFrame = LayoutManager::Get()->getPage("LoadingFrame");
    mInLoadingScene = true;
    mScreens.ChangeState(getLoadingFrame());
    // Dropped after the change of state, which still has to leave the main frame when the player
    // logs out.
    mMainFrame = nullptr;
}

void GamePrecedure::reEnterLoading() {
    // Must precede beginLogin(), which clears the flag tested here. It gives the login frame its
    // enter button back.
    if (mWaitingForLoginData) stopWaitingForLoginData();
    beginLogin();
    mReEntered = true;
    LoginPacket::Get()->setEnabled(false);
    PacketManager::Get()->disconnect();
    purgeUnusedPictures();
    reset();
    // The scripts hear of it after reset(), so getServerID() already gives -1. Before the first
    // initLuaEnv() there are no scripts to tell.
    if (mScriptsReady) tellScripts("GamePrecedure_onAccountLogout");
    enterLoading();
    SoundManager::Get()->init();
}

void GamePrecedure::releaseLoadingFrame() {
    mLoadingFrame = nullptr;
    mLogoLayout = nullptr;
}

// The cast gives null both without a page and for a page that is not a LoginScreen, so callers
// have to test the result.
LoginScreen* GamePrecedure::getLoadingFrame() const { return dynamic_cast<LoginScreen*>(mLoadingFrame.get()); }

bool GamePrecedure::isInLoadingSceneAndNeedExit() const {
    const LoginScreen* screen = getLoadingFrame();
    return screen && !screen->isUpdateDown();
}

std::string GamePrecedure::gameSnapshot() {
    engine::Scene* scene = nullptr;
    if (mInLoadingScene && getLoadingFrame()) scene = getLoadingFrame()->getRootSceneNode();
    if (!mInLoadingScene && mMainFrame) scene = mMainFrame->getRootSceneNode();

    std::string path = engine::FileUtils::instance().getWritablePath() + "/share.png";
    saveSnapshot(scene, path);
    // The path is returned even when neither frame has a scene; saveSnapshot() is then given null.
    return path;
}

void GamePrecedure::enterBackGround() {
    if (!mDataComplete) engine::exitProcess();
    tellScripts("GamePrecedure_enterBackGround");
}

void GamePrecedure::enterForeGround() {
    libPlatform* platform = libPlatformManager::getPlatform();
    if (VaribleManager::Get()->getSetting("privatePause", "", "false") != "true") platform->gamePause();
    // On this platform relogin() takes the place of forceSentPacket(); the two are not combined.
    if (platform->getPlatformId() == SDKID_WESKO) {
        platform->relogin();
    } else {
        LoginPacket::Get()->forceSentPacket();
    }
    tellScripts("GamePrecedure_enterForeground");
}

void GamePrecedure::reset() {
    mServerId = -1;
    mUin.clear();
}

std::string GamePrecedure::getGlobalSetting() const { return SeverConsts::Get()->getServerList().globalSetting; }

void GamePrecedure::tellScripts(const char* function) { callScript(function, this, "GamePrecedure"); }
