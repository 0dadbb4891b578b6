#pragma once

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "core/StateMachine.h"
#include "engine/base/Object.h"
#include "engine/scene/Scheduler.h"
#include "net/PacketHandler.h"
#include "shell/driver/LoginScreen.h"
#include "shell/driver/Preloader.h"

class BasePage;
class LogoFrame;
class MainFrame;

/// The game's driver. Once a frame it runs the current screen and pumps the network and the message bus; it
/// leads the player from the login frame to the main frame and back, and keeps what the whole game asks about
/// the session. Main thread only.
///
/// A login, as the login frame drives it: beginLogin() when the player taps enter, preEnterMainMenu() on the
/// reply, enterMainMenu() a frame later. The main frame follows as soon as the player's data, the scripts and the
/// sprite sheets are all there; after 20 seconds the login is given up.
class GamePrecedure final : public PacketHandler, public Singleton<GamePrecedure> {
public:
    static GamePrecedure* getInstance() { return Get(); }

    GamePrecedure();
    ~GamePrecedure();

    /// Starts the platform, the language and the per-frame update, once.
    void init();
    /// Deletes the data tables and the services of the login; each comes back on its next use.
    void unInit();
    /// Leaves the current screen, disconnects and stops the per-frame update.
    void exitGame();

    void update(float dt);

    // The screens

    void enterLogoMovie();
    void enterLoading();
    /// Logs out and returns to the login frame.
    void reEnterLoading();
    /// The same, in the next frame.
    void tryReEnterLoading() { mReEnterRequested = true; }
    void enterGame() {}
    void enterInstruction(int /*step*/ = -1) {}

    /// Null while the main frame is current.
    LoginScreen* getLoadingFrame() const;
    bool isInLoadingScene() const { return mInLoadingScene; }
    bool isInLoadingSceneAndNeedExit() const;
    /// Whether the login frame has been come back to, rather than reached at launch.
    bool hasReEnteredLoading() const { return mReEntered; }

    /// Saves the current screen as "share.png" in the writable directory, and returns that path.
    std::string gameSnapshot();

    // The way into the game

    /// Forgets how far an earlier login came.
    void beginLogin();
    /// For a player without a role, whose data the server does not push.
    void skipLoginData() { mNeedsLoginData = false; }
    /// Reads the settings, starts the scripts and begins to wait for the player's data.
    void preEnterMainMenu();
    void enterMainMenu() { mEnterMainRequested = true; }

    /// Reads the language and the settings again, which an update may have replaced; without `force` only once.
    void readTables(bool force = false);
    /// The first call starts the scripts; every call tells them of the login.
    void initLuaEnv();

    /// Whether the server has pushed all of the player's data.
    bool isDataComplete() const { return mDataComplete; }
    void setDataComplete() { mDataComplete = true; }
    bool areSheetsLoaded() const { return mPreloader.areSheetsLoaded(); }

    // For the application, while the main frame is current

    /// Ends the process when the player's data is incomplete.
    void enterBackGround();
    void enterForeGround();

    // The session

    /// Forgets the server and the account.
    void reset();

    int getServerID() const { return mServerId; }
    void setServerID(int id) { mServerId = id; }
    const std::string& getUin() const { return mUin; }
    void setUin(const std::string& uin) { mUin = uin; }

    /// Seconds since the epoch on the server's clock, counted on between its reports.
    int getServerTime() const { return mServerTime; }
    void setServerTime(int seconds) { mServerTime = seconds; }
    float getFrameTime() const { return mFrameTime; }
    float getTotalTime() const { return mTotalTime; }

    /// Whether the maintenance alert need not be shown (again) for this login.
    bool hasAlertServerUpdating() const { return mAlertServerUpdating; }
    void setAlertServerUpdating(bool alerted) { mAlertServerUpdating = alerted; }

    /// Whether the server has thrown the player out.
    bool isKickedOut() const { return mKickedOut; }
    void setKickedOut(bool kickedOut) { mKickedOut = kickedOut; }

    /// The server list's settings for the scripts, as JSON.
    std::string getGlobalSetting() const;

    using PacketHandler::onReceivePacket;
    void onReceivePacket(int opcode, const ProtocolMessage*, const std::string&) override { _gotPackage(opcode); }
    void onConnectFailed(const std::string& host, int port) override;

private:
    static constexpr char kLanguageFile[] = "Lang/chinese.lang";

    void advanceClocks(float dt);
    void pumpServices(float dt);
    void sendHeartbeatIfDue(float dt);
    void releaseLoadingFrame();
    void tellScripts(const char* function);

    void _gotPackage(int /*opcode*/) { ++mPacketsReceived; }
    void waitForLoginData(float dt);
    void giveUpLogin();
    void stopWaitingForLoginData();
    bool isReadyForMainFrame() const;
    void switchToMainFrame();
    void startScripts();

    std::unique_ptr<LogoFrame> mLogoFrame;
    engine::Ref<LayoutContainer> mLogoLayout;
    engine::Ref<BasePage> mLoadingFrame;
    engine::Ref<MainFrame> mMainFrame;
    StateMachine<GamePrecedure> mScreens{this};
    engine::ScheduledCall mUpdateCall;
    Preloader mPreloader;

    bool mInitialised = false;
    bool mTablesRead = false;
    bool mScriptsReady = false;
    bool mInLoadingScene = true;
    bool mReEnterRequested = false;
    bool mReEntered = false;

    bool mEnterMainRequested = false;
    bool mWaitingForLoginData = false;
    bool mNeedsLoginData = true;
    bool mDataComplete = false;
    int mPacketsReceived = 0;
    float mLoginDataWait = 0;

    int mServerId = -1;
    std::string mUin;
    bool mAlertServerUpdating = false;
    bool mKickedOut = false;

    float mFrameTime = 0;
    float mTotalTime = 0;
    float mSinceSecond = 0;
    float mSinceHeartbeat = 0;
    int mServerTime = 0;
};
