#pragma once

#include <memory>
#include <string>

#include "core/messages/GameMessage.h"
#include "engine/scene/Scene.h"
#include "layout/BasePage.h"
#include "platform/BulletinBoardPage.h"
#include "platform/libOSListener.h"
#include "platform/platformListener.h"
#include "shell/connection/PacketHandlerGeneral.h"
#include "shell/driver/LoginScreen.h"
#include "update/SeverConsts.h"

class KTErrorCode;
class KTLoginRet;
class LoadingAniPage;
class ReViScrollViewFacade;

/// The driver's first screen, and the one it returns to on a logout. Each step of its road waits for the one before:
///
///  1. the channel checks for an update of its own;
///  2. `SeverConsts` fetches the server list and any resource update, after which the application restarts;
///  3. the channel logs the player in, and the announcement is shown;
///  4. the player picks a server and taps enter, which sends the login request;
///  5. on the reply the driver takes over, and switches to the main frame when all is ready.
///
/// A failure from step 4 on brings the enter button back. Every member of the layout is optional.
class LoadingFrame final : public BasePage,
                           public LoginScreen,
                           public MessageHandler,
                           public LayoutContainer::LayoutContainerListener,
                           public PacketHandlerGeneral,
                           public platformListener,
                           public libOSListener,
                           public BulletinBoardPageListener {
public:
    static constexpr char kName[] = "LoadingFrame";

    LoadingFrame();
    ~LoadingFrame() override;

    void load() override { loadVlayFile("LoadingFrame.vlay"); }

    // As the driver's state
    void Enter(GamePrecedure* driver) override;
    void Execute(GamePrecedure* driver) override;
    void Exit(GamePrecedure* driver) override;
    bool isUpdateDown() const override { return mIsUpdateDone; }
    engine::Scene* getRootSceneNode() const override { return mScene.get(); }

    // Displays
    void showEnter() override;
    void showLoginingInPercent(int percent) override;
    void hideLoginingInPercent();
    void showLoadingAniPage() override;
    void hidLoadingAniPage() override;
    /// The progress bar, with `text` after the percentage.
    void showPersent(float fraction, const std::string& text);
    /// Opens the server panel with fresh lists, or hides it.
    void showSevers(bool show);

    // What the channel and the OS report
    void onUpdate(libPlatform* platform, bool success, const std::string& message) override;
    void onLogin(libPlatform* platform, bool success, const std::string& message) override;
    void onPlatformLogout(libPlatform* platform) override;
    void onMessageboxEnter(int tag) override;
    void onInputboxEnter(const std::string& text) override;
    void onBtnAction() override { BulletinBoardPage::close(); }
    void onLoadingTimeOut() override { BulletinBoardPage::close(); }

    /// The frame's own buttons.
    void onMenuItemAction(const std::string& selector, engine::MenuItem& sender) override;
    /// The announcement's button, or the cell of the server whose id is `tag`.
    void onMenuItemAction(const std::string& selector, engine::MenuItem& sender, int tag) override;

    // The login request's outcome
    using PacketHandler::onReceivePacket;
    void onReceivePacket(int opcode, const ProtocolMessage* message, const std::string& body) override;
    void onConnectFailed(const std::string& host, int port) override;
    void onSendPacketFailed(int /*opcode*/) override { showEnter(); }
    void onReceivePacketFailed() override { showEnter(); }
    void onTimeout(int /*opcode*/) override { showEnter(); }
    void onPacketError(int /*opcode*/) override { showEnter(); }
    void onReceiveMassage(const GameMessage* message) override;

private:
    /// The tags of the frame's message boxes, which share one numbering with those of `SeverConsts`.
    enum Box {
        kChannelCheckFailedBox = 0,
        kConfirmUpdateBox = 100,
        kNewPackageBox = 110,
        kCheckFailedBox = 300,
        kUpdateFailedBox = 301,
        kConnectFailedBox = 302,
        kLoginRefusedBox = 303,
    };

    static constexpr int kAnnouncementListenerTag = -100000;

    // LoadingFrame.cpp
    void buildScene();

    // LoadingFrameUpdate.cpp
    void prepareChecks();
    void followUpdate(GamePrecedure& driver);
    void onListState(SeverConsts::ListState state);
    void onUpdateState(SeverConsts::UpdateState state);
    void finishChecks(GamePrecedure& driver);
    void showDownloadProgress();

    // LoadingFrameDisplays.cpp
    void showInitialDisplay();
    void showStatus(const std::string& text);
    void showWaiting(const std::string& statusKey);
    void showUpdateChecking();
    void showUpdateCheckingFailed();
    void showUpdateFileChecking();
    void showUpdateUpdating();
    void showUpdateFailed();
    void showUpdateDone();
    void showEnterAndLoginingIn();
    void showLoginArea(bool show);
    void showLoginAreaParent(bool show);
    void updateLoginName();
    LoadingAniPage* shownLoadingAniPage() const;

    // LoadingFrameAnnouncement.cpp
    void showAnnouncementIfDue(const GamePrecedure& driver);
    void showAnnouncement(const std::string& html);
    void fillAnnouncement(engine::ScrollView& view, const std::string& html);
    void closeAnnouncement();
    bool isAnnouncementShowing() const;

    // LoadingFrameServers.cpp
    void selectDefaultServer();
    static int getDefaultSeverID();
    void updateSeverName();
    void onServerTapped(int id);
    bool isServerMaintain(int id);
    void onMessageBoxCallback() { mIsMaintainBoxShown = false; }

    // LoadingFrameLogin.cpp
    void onEnterTapped();
    void sendLogin(const GameServer& server);
    void onLoginReply(const KTLoginRet& reply);
    void recordPlayer(const KTLoginRet& reply);
    void onErrorReport(const KTErrorCode& report);
    void onRefusalRead();
    int _getOpcode() const override;

    engine::Ref<engine::Scene> mScene;
    engine::Ref<engine::Node> mUserSprite;  ///< The enter button's picture for a full account, and for a guest.
    engine::Ref<engine::Node> mTryUserSprite;
    std::unique_ptr<ReViScrollViewFacade> mAnnouncementFacade;

    bool mIsUpdateChecked = false;  ///< By the channel.
    bool mIsUpdateDone = false;
    SeverConsts::ListState mLastListState = SeverConsts::ListState::NotStarted;
    SeverConsts::UpdateState mLastUpdateState = SeverConsts::UpdateState::NotStarted;

    bool mIsLogined = false;  ///< To the channel.
    bool mAnnouncementPending = false;
    bool mIsMaintainBoxShown = false;
    bool mIsLoginSent = false;
    bool mPlayLoadingMusic = true;

    int mSeverId = 0;  ///< Not positive while no listed server is selected.
    std::string mSeverName;
    int mLastLoginSeverId = 0;  ///< The server whose data the scripts hold.
};
