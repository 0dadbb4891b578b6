/*
 * Runs the opening screen, from the platform's update check to the choice of a server. `Enter`
 * resets the state, registers for callbacks, starts the platform and builds the scene; `Execute`
 * polls what has no callback, and `Exit` takes it all down again. A successful `onUpdate` starts
 * `SeverConsts`, which `Execute` then keeps updating, while `onLogin` works independently of it
 * and picks the default server. Answers to message boxes and taps come back by tag or selector.
 */
#include "login/LoadingFrame.h"

#include "core/messages/GameMessages.h"
#include "core/messages/MessageManager.h"
#include "engine/base/Log.h"
#include "engine/host/Process.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "layout/LayoutManager.h"
#include "layout/LoadingAniPage.h"
#include "layout/ReViScrollViewFacade.h"
#include "net/PacketManager.h"
#include "platform/GamePlatformInfo.h"
#include "platform/libOS.h"
#include "platform/libPlatformManager.h"
#include "shell/SoundManager.h"
#include "shell/driver/GamePrecedure.h"

namespace {

const PageRegistration<LoadingFrame> registration;

/// The layout knows its backdrops as sprite frames, but no sheet is loaded this early.
void registerBackdrop(const std::string& name) {
    engine::Texture2D* texture = engine::TextureCache::instance().addImage("game/" + name);
    // A picture that cannot be read registers no frame, and the scene is built regardless.
    if (!texture) return;
    auto* frame = engine::SpriteFrame::createWithTexture(texture, {{}, texture->getContentSize()});
    engine::SpriteFrameCache::instance().addSpriteFrame(frame, name);
}

}  // namespace

LoadingFrame::LoadingFrame() = default;
LoadingFrame::~LoadingFrame() = default;

void LoadingFrame::Enter(GamePrecedure* driver) {
    // The screen can be entered more than once in a process, so nothing may remain from the last
    // visit.
    mIsUpdateChecked = mIsLogined = mIsMaintainBoxShown = false;
    mAnnouncementPending = true;
    mSeverId = 0;
    mSeverName.clear();

    libPlatform& platform = *libPlatformManager::getPlatform();
    MessageManager::Get()->regisiterMessageHandler(MSG_LOADINGFRAME_ENTERGAME, this);
    libOS::Get()->registerListener(this);
    // All listeners are in place before `initWithConfigure`, so an answer that arrives during that
    // call is not lost.
    platform.registerListener(this);

    prepareChecks();
    if (driver->hasReEnteredLoading()) platform.logout();
    platform.initWithConfigure(GamePlatformInfo::Get()->getSdkConfig());
    buildScene();

    // The channel checks for its update only once a process.
    if (driver->hasReEnteredLoading()) onUpdate(nullptr, true, "");
}

void LoadingFrame::buildScene() {
    // The frames have to be in the cache before `load` reads the layout that names them.
    registerBackdrop("u_LoadingFrameBG02.png");
    registerBackdrop("u_LoadingFrameBG01.png");
    load();
    showInitialDisplay();

    mScene = engine::makeRef<engine::Scene>();
    mScene->addChild(this);
    engine::Director::instance().setDepthTest(true);
    engine::Director::instance().replaceScene(mScene.get());
}

void LoadingFrame::Execute(GamePrecedure* driver) {
    // The exchange clears the request, so the music is started once and not again on each call.
    if (std::exchange(mPlayLoadingMusic, false)) SoundManager::Get()->playLoadingMusic();
    SeverConsts::Get()->update();
    showAnnouncementIfDue(*driver);
    followUpdate(*driver);
    // This frame holds the waiting page itself, so no main frame enters it. The `isShowing` test
    // keeps the timeline from being restarted on each call.
    if (LoadingAniPage* page = shownLoadingAniPage(); page && !page->isShowing()) page->runLoadingAni();
}

void LoadingFrame::Exit(GamePrecedure* /*driver*/) {
    libOS::Get()->removeListener(this);
    libPlatformManager::getPlatform()->removeListener(this);
    // Either manager may not exist at this point, hence the null checks.
    if (auto* packets = PacketManager::Existing()) packets->removePacketHandler(this);
    if (auto* messages = MessageManager::Existing()) messages->removeMessageHandler(this);

    hidLoadingAniPage();
    mAnnouncementFacade.reset();
    mUserSprite = mTryUserSprite = nullptr;
    unload();
    // The scene holds this frame as a child and this frame holds the scene, so both links are cut
    // here. The exchanged reference keeps the scene alive until its children are out.
    std::exchange(mScene, nullptr)->removeAllChildren();
}

void LoadingFrame::onUpdate(libPlatform* /*platform*/, bool success, const std::string& message) {
    if (!success) {
        engine::log("LoadingFrame::onUpdate failed");
        // Lets a later success through to start `SeverConsts`; after one success, further ones are
        // passed over until the next failure or `Enter`.
        mIsUpdateChecked = false;
        libOS::Get()->showMessagebox(message, kChannelCheckFailedBox);
    } else if (!mIsUpdateChecked) {
        engine::log("LoadingFrame::onUpdate success");
        mIsUpdateChecked = true;
        SeverConsts::Get()->start();
    }
}

void LoadingFrame::onLogin(libPlatform* /*platform*/, bool success, const std::string& /*message*/) {
    if (!success) return;
    libOS::Get()->initUserID(libPlatformManager::getPlatform()->loginUin());
    mIsLogined = true;
    showEnter();
    selectDefaultServer();
}

void LoadingFrame::onPlatformLogout(libPlatform* /*platform*/) {
    // The name stays when the platform still counts as logged in at the time of the report.
    if (!libPlatformManager::getPlatform()->getLogined()) setMemberText<engine::Label>("mLoginName", "");
}

void LoadingFrame::onInputboxEnter(const std::string& text) { setMemberText<engine::Label>("mLoginName", text); }

void LoadingFrame::onMessageboxEnter(int tag) {
    switch (tag) {
        case kConfirmUpdateBox: return SeverConsts::Get()->updateResources();
        case kNewPackageBox: return libOS::Get()->openURL(SeverConsts::Get()->getPackageOffer().address);
        case kCheckFailedBox:
        case kUpdateFailedBox: engine::exitProcess();
        case kLoginRefusedBox: return onRefusalRead();
        default: return;
    }
}

void LoadingFrame::onMenuItemAction(const std::string& selector, engine::MenuItem& /*sender*/) {
    // An open announcement swallows these taps; its own buttons arrive through the overload with a
    // tag, which has no such check.
    if (isAnnouncementShowing()) return;
    // The maintenance box blocks only "onClose" and "onEnter", so the player can still open the
    // server list or switch users.
    if (selector == "onSever") {
        showSevers(true);
    } else if (selector == "onLogin") {
        // Cleared before the call, so that a login reported during `switchUsers` is not wiped out
        // afterwards.
        mIsLogined = false;
        libPlatformManager::getPlatform()->switchUsers();
    } else if (selector == "onClose" && !mIsMaintainBoxShown) {
        showSevers(false);
    } else if (selector == "onEnter" && !mIsMaintainBoxShown) {
        onEnterTapped();
    }
}

void LoadingFrame::onMenuItemAction(const std::string& /*selector*/, engine::MenuItem& /*sender*/, int tag) {
    // The tag tells the senders apart: any value but the announcement's is passed on as a tapped
    // server.
    if (tag == kAnnouncementListenerTag) {
        closeAnnouncement();
    } else {
        onServerTapped(tag);
    }
}
