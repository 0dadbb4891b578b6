/*
 * Sets what the screen shows at each stage: checking, downloading, ready to enter and logging in.
 * The methods switch members of the layout and fill one status line, largely through showWaiting,
 * showStatus and showLoginArea. The login area is hidden in two ways, by itself during the checks
 * and by its parent during a login, so showEnter turns both on again. showUpdateDone is also a
 * step of the flow: it marks the checks as finished and starts the channel login if that is still
 * due.
 */
#include <algorithm>

#include "core/VaribleManager.h"
#include "core/text/GameMaths.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "engine/widgets/MenuItemSprite.h"
#include "layout/LayoutManager.h"
#include "layout/LoadingAniPage.h"
#include "login/ChannelRole.h"
#include "login/LoadingFrame.h"
#include "login/LoginTexts.h"
#include "platform/libOS.h"
#include "shell/TouchGuard.h"

using engine::LabelBMFont;
using loginTexts::localised;

namespace {

constexpr int kLoadingAniTag = 15678;
// The bar is not drawn shorter than this share of its full width.
constexpr float kShortestBar = 0.06f;
constexpr int kLoginNameWidth = 7;

/// The one channel whose guests have nicknames worth showing.
constexpr char kNamedGuestsChannel[] = "Android_Tovask";
constexpr int kUnnamedAccountsChannelId = 101;

bool channelHidesAccount() {
    const int channel = libPlatformManager::getPlatform()->getPlatformId();
    return channel == SDKID_ORMICA || channel == kUnnamedAccountsChannelId;
}

engine::Sprite* spriteOfSetting(const char* key, const char* fallback) {
    // A setting may name another picture; without one the fallback file is used.
    return engine::Sprite::create(VaribleManager::Get()->getSetting(key, "", fallback));
}

}  // namespace

void LoadingFrame::showInitialDisplay() {
    showLoginArea(false);
    for (const char* label : {"mSeverName1", "mLoginName", "mVer"}) setMemberText<engine::Label>(label, "");
    setMemberVisible("mVer", false);
    if (channelHidesAccount()) {
        setMemberVisible("mAccountsBg", false);
        setMemberVisible("mAccountsTxt", false);
        if (auto* name = member<LabelBMFont>("mLoginName")) name->setVisible(false);
    }
    // Both pictures are kept in members, since updateLoginName puts one or the other on the enter
    // button depending on the account.
    mTryUserSprite = spriteOfSetting("LoadingFrameTryUserLoginSprite", "loadingScene/u_tryloginbutten.png");
    mUserSprite = spriteOfSetting("LoadingFrameUserLoginSprite", "loadingScene/u_StartButton.png");

    const PlatformRoleItem* role = channelRole();
    setMemberText<LabelBMFont>("mLoadingScenceMsg", role ? role->loadinScenceMsg : localised("@loading2"));
    showUpdateChecking();
}

void LoadingFrame::showStatus(const std::string& text) { setMemberText<LabelBMFont>("mUpdateDescription", text); }

void LoadingFrame::showLoginArea(bool show) {
    setMemberVisible("mLoginNode", show);
    setMemberVisible("mEnterButton", show);
}

// Hides the area without touching the flags set by showLoginArea, so the two have to be undone
// separately.
void LoadingFrame::showLoginAreaParent(bool show) {
    const engine::Node* area = member("mLoginNode");
    if (area && area->getParent()) area->getParent()->setVisible(show);
}

void LoadingFrame::showWaiting(const std::string& statusKey) {
    setMemberVisible("mPostUpdateNode", false);
    setMemberVisible("mPersentageNode", false);
    setMemberVisible("mWaitingNode", true);
    showStatus(localised(statusKey));
}

void LoadingFrame::showUpdateChecking() { showWaiting("@UpdateDescriptionChecking"); }

void LoadingFrame::showUpdateCheckingFailed() {
    const std::string text = localised("@UpdateDescriptionCheckingFailed");
    showStatus(text);
    // The tag tells onMessageboxEnter which box was answered.
    libOS::Get()->showMessagebox(loginTexts::unlessOffline(text), kCheckFailedBox);
}

void LoadingFrame::showUpdateFileChecking() { showStatus(localised("@UpdateDescriptionUpdatingCheck")); }

void LoadingFrame::showUpdateUpdating() {
    engine::log("LoadingFrame: downloading the update");
    // Reset before the node appears, or the figures of an earlier download could show for a
    // moment.
    showPersent(0, "");
    setMemberVisible("mPersentageNode", true);
    showStatus(localised("@UpdateDescriptionUpdating"));
}

void LoadingFrame::showUpdateFailed() {
    const std::string text = loginTexts::updateFailed();
    showStatus(text);
    libOS::Get()->showMessagebox(loginTexts::unlessOffline(text), kUpdateFailedBox);
}

void LoadingFrame::showUpdateDone() {
    engine::log("LoadingFrame: version %s is current", SeverConsts::Get()->getLocalVersion().c_str());
    libOS::Get()->setWaiting(false);
    // Stops followUpdate from finishing the checks a second time.
    mIsUpdateDone = true;
    showSevers(false);
    setMemberVisible("mPostUpdateNode", true);
    setMemberVisible("mPersentageNode", false);
    setMemberVisible("mWaitingNode", false);
    showLoginArea(true);
    // A channel may have logged the player in during the checks, and is then not asked again.
    if (!mIsLogined) libPlatformManager::getPlatform()->login();
}

void LoadingFrame::showPersent(float fraction, const std::string& text) {
    if (engine::Node* bar = member("mPersentage")) {
        // Clamping comes before the percentage is worked out, so with a bar in the layout 0 reads
        // as 6% and 1.2 as 100%.
        fraction = std::clamp(fraction, kShortestBar, 1.0f);
        bar->setScaleX(fraction);
    }
    const int percent = static_cast<int>(fraction * 100);
    setMemberText<LabelBMFont>("mPersentageTxt", engine::format("%d%%   %s", percent, text.c_str()));
}

void LoadingFrame::showEnter() {
    setMemberVisible("mWaitingNode", false);
    showLoginArea(true);
    showLoginAreaParent(true);
    showStatus("");
    updateLoginName();
}

void LoadingFrame::showEnterAndLoginingIn() {
    showWaiting("@UpdateDescriptionupLoginingIn");
    showLoginAreaParent(false);
}

void LoadingFrame::showLoginingInPercent(int percent) {
    showEnterAndLoginingIn();
    // hideLoginingInPercent may have left the label hidden, and showStatus changes just its text.
    setMemberVisible("mUpdateDescription", true);
    showStatus(localised("@UpdateDescriptionupLoginingIn") + engine::format("%d%%", percent));
}

void LoadingFrame::hideLoginingInPercent() { setMemberVisible("mUpdateDescription", false); }

// Shows the account's name, cut to a width of 7, or a general guest caption, and puts the matching
// picture on the enter button. With an empty nickname the label, caption and picture stay as they
// are.
void LoadingFrame::updateLoginName() {
    libPlatform& platform = *libPlatformManager::getPlatform();
    const std::string name = GameMaths::stringCutWidthLen(platform.nickName(), kLoginNameWidth);
    auto* label = member<engine::Label>("mLoginName");
    if (!label || name.empty()) return;

    const bool isGuest = platform.getIsTryUser();
    const bool isUnnamed = isGuest && platform.getClientChannel() != kNamedGuestsChannel;
    label->setString(isUnnamed ? localised("@tryUserLogin") : name);

    auto* button = member<engine::MenuItemImage>("mentergamebutton");
    if (!button) return;
    setMemberVisible("mStartTexNode", !isGuest);  // the guest's picture has a caption of its own
    if (const auto& picture = isGuest ? mTryUserSprite : mUserSprite) button->setNormalImage(picture.get());
}

LoadingAniPage* LoadingFrame::shownLoadingAniPage() const {
    const engine::Node* front = member("mNodeFront");
    // The cast also yields null when no child has the tag, so callers need a single check.
    return front ? dynamic_cast<LoadingAniPage*>(front->getChildByTag(kLoadingAniTag)) : nullptr;
}

void LoadingFrame::showLoadingAniPage() {
    engine::Node* front = member("mNodeFront");
    auto* page = LayoutManager::Get()->getPage<LoadingAniPage>();
    // A second call while the page is up changes nothing.
    if (!front || !page || shownLoadingAniPage()) return;

    page->load();
    // A node can have just one parent, so the page leaves any former one before it is added here.
    page->removeFromParent();
    addTouchGuard(*page, engine::Director::instance().getVisibleSize(), -1);
    page->setTag(kLoadingAniTag);
    front->addChild(page);
}

void LoadingFrame::hidLoadingAniPage() {
    LoadingAniPage* page = shownLoadingAniPage();
    if (!page) return;
    page->stopLoadingAni();
    page->unload();
    page->removeFromParent();
}
