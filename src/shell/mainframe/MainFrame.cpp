/*
 * Shows the game's pages on separate layers and switches between them as messages ask for it. The
 * back layer holds the current page, which runs as the state of mPages; covers and toasts run
 * beside it as global states. The fight page is no state of mPages: it is entered once by hand,
 * stays loaded in its own layer and is run from Execute(). Enter() builds the scene the first time
 * and uses it again when the player comes back after a logout.
 */
#include "shell/mainframe/MainFrame.h"

#include "core/messages/PageMessage.h"
#include "engine/scene/Director.h"
#include "layout/LayoutManager.h"
#include "layout/LoadingAniPage.h"
#include "layout/MessageBoxPage.h"
#include "platform/libPlatformManager.h"
#include "shell/RunStates.h"
#include "shell/ScriptCalls.h"
#include "shell/TouchGuard.h"
#include "shell/application/GameApplication.h"
#include "shell/driver/GamePrecedure.h"
#include "shell/driver/ServerDateManager.h"

using engine::Director;
using engine::Node;
using engine::Ref;

namespace {

constexpr float kFadeInSeconds = 1;
/// By then the fade is over, and the login frame's pictures can go.
constexpr float kFirstPurgeSeconds = 5;
constexpr int kCoverGuardZOrder = -1;

const PageRegistration<MainFrame> registration;

void notifyRecycleTex() {
    if (GameApplication* application = GameApplication::getInstance()) application->notifyRecycleTex();
}

}  // namespace

MainFrame* MainFrame::getInstance() { return LayoutManager::Get()->getPage<MainFrame>(); }

// The layers exist from the start, because the scripts can reach the frame before it is first entered.
MainFrame::MainFrame()
    : mBackLayer(engine::makeRef<Node>()),
      mMiddleLayer(engine::makeRef<Node>()),
      mFrontLayer(engine::makeRef<Node>()),
      mFightLayer(engine::makeRef<Node>()),
      mToastLayer(engine::makeRef<Node>()) {}

void MainFrame::load() {
    loadVlayFile("MainFrame.vlay");
    adoptLayer(mBackLayer, "mNodeBack");
    adoptLayer(mFightLayer, "mNodeFight");
    adoptLayer(mMiddleLayer, "mNodeMid");
    adoptLayer(mFrontLayer, "mNodeFront");
    adoptLayer(mToastLayer, "mNodeMsg");
    // The fight layer stays hidden until showFightPage(), although the fight page in it is loaded
    // and run before that.
    mFightLayer->setVisible(false);

    if (auto* noTouch = member<engine::Layer>("mNoTouch")) {
        noTouch->setContentSize(Director::instance().getVisibleSize());
        noTouch->setAnchorPoint({0, 0});
        noTouch->setPosition({0, 0});
    }
    hideNoTouch();
}

/// The layout's node takes the layer's place, with what that holds so far. Without one the layer itself is shown.
void MainFrame::adoptLayer(Ref<Node>& layer, const std::string& name) {
    Node* fromLayout = member(name);
    if (!fromLayout) return addChild(layer.get());
    // On a repeated load() the layer may already be the layout's node, and its children must not
    // be moved into itself.
    if (layer == fromLayout) return;
    // Walks a copy, because moving a child may change the list it comes from. The copied
    // references also keep the children alive on the way.
    for (const Ref<Node>& child : std::vector(layer->getChildren())) fromLayout->addChild(child.get());
    layer = fromLayout;
}

void MainFrame::Enter(GamePrecedure* /*driver*/) {
    // The scene is made in setUp(), so its presence tells a return from the first entry.
    const bool returning = mScene != nullptr;
    if (!returning) setUp();
    Director::instance().replaceScene(mScene.get(), kFadeInSeconds);

    // Without a role there is no player data for the home page yet. Execute() opens it once the
    // driver reports the data complete.
    mWaitingForRole = ServerDateManager::Get()->m_iRoleItemID == 0;
    if (mWaitingForRole) {
        pushPage("ChooseRolePage");
        pushPage("PromptPage");
    } else {
        _initFightPage();
        if (returning) popAllPage();
        _showPage(kHomePage);
    }
    libPlatformManager::getPlatform()->notifyEnterGame();
}

// Runs once for the frame, so that the listener and the message handlers are not registered again
// at each login.
void MainFrame::setUp() {
    libPlatformManager::getPlatform()->registerListener(this);
    for (const MessageType type :
         {MSG_MAINFRAME_CHANGEPAGE, MSG_MAINFRAME_POPPAGE, MSG_MAINFRAME_PUSHPAGE, MSG_SEVERINFO_UPDATE,
          MSG_MAINFRAME_COVERSHOW, MSG_MAINFRAME_COVERHIDE, MSG_MAINFRAME_MSGSHOW}) {
        MessageManager::Get()->regisiterMessageHandler(type, this);
    }
    mScene = engine::Scene::create();
    load();
    setUpControls();
    mScene->addChild(this);
    Director::instance().setDepthTest(true);
}

void MainFrame::Execute(GamePrecedure* driver) {
    runStates(mPages, this);
    // Run by hand, whether or not its layer is visible, so a fight goes on behind the other pages.
    if (auto* fight = stateOf(mFightPage.get())) fight->Execute(this);

    // The player now has a role and its data. The pages for choosing one go, the home page opens,
    // and clearing the flag keeps this from happening again in the next frame.
    if (mWaitingForRole && driver->isDataComplete()) {
        popAllPage();
        _initFightPage();
        _showPage(kHomePage);
        mWaitingForRole = false;
    }

    // With frames of 0.5 seconds the sum is exactly 5 after ten, which is not yet enough; the
    // eleventh makes it 5.5 and purges. From then on the outer test fails, so the purge is not
    // repeated.
    if (mTimeShown <= kFirstPurgeSeconds) {
        mTimeShown += driver->getFrameTime();
        if (mTimeShown > kFirstPurgeSeconds) purgeUnusedPictures();
    }
}

void MainFrame::onReceiveMassage(const GameMessage* message) {
    if (const auto* change = dynamic_cast<const MsgMainFrameChangePage*>(message)) {
        if (change->needPopAllPage) popAllPage();
        _showPage(change->pageName);
    } else if (const auto* push = dynamic_cast<const MsgMainFramePushPage*>(message)) {
        pushPage(push->pageName);
    } else if (const auto* pop = dynamic_cast<const MsgMainFramePopPage*>(message)) {
        // "popAllPage" is a reserved name here: it empties the stack instead of naming a page.
        pop->pageName == "popAllPage" ? popAllPage() : popPage(pop->pageName);
    } else if (const auto* cover = dynamic_cast<const MsgMainFrameCoverShow*>(message)) {
        showCover(cover->pageName);
    } else if (dynamic_cast<const MsgMainFrameCoverHide*>(message)) {
        hideCover();
    } else if (dynamic_cast<const MsgMainFrameMSGShow*>(message)) {
        showMsg();
    }
}

// Just posts the request; _showPage() does the switch when the message is received. For an unknown
// name or the current page nothing is posted.
void MainFrame::showPage(const std::string& name) {
    BasePage* page = LayoutManager::Get()->getPage(name);
    if (page && mCurrentPage != page) postPageMessage<MsgMainFrameChangePage>(name);
}

// Loads and enters the new page before the old one is unloaded. The old page is still held by
// mCurrentPage after it has left the layer, so it can be told and unloaded safely afterwards. A
// page that is already current, or that is no state, changes nothing.
void MainFrame::_showPage(const std::string& name) {
    const Ref<BasePage> page = LayoutManager::Get()->getPage(name);
    if (page == mCurrentPage || !stateOf(page.get())) return;

    page->load();
    mPages.ChangeState(stateOf(page.get()));
    // Such an Enter may have shown another page through a nested call, which has then set
    // mCurrentPage. Going on would put this page over the newer one.
    if (mPages.getCurrentState() != stateOf(page.get())) return page->unload();  // its Enter has moved on already

    mBackLayer->removeAllChildren();
    mBackLayer->addChild(page.get());
    if (mCurrentPage) {
        mCurrentPage->onBringToBackend();
        mCurrentPage->unload();
        mCurrentPage->removeAllChildren();
    }
    mCurrentPage = page;
    mCurrentPageName = name;
    notifyRecycleTex();
    // Any page shown this way covers the end of a fight view; the fight page itself stays loaded.
    mFightLayer->setVisible(false);
}

void MainFrame::_initFightPage() {
    if (mFightPage) return;
    mFightPage = LayoutManager::Get()->getPage("BattlePage");
    if (!mFightPage) return;
    mFightPage->load();
    // Entered directly, since mPages holds one current page and would leave the fight page at the
    // next change.
    if (auto* state = stateOf(mFightPage.get())) state->Enter(this);
    mFightLayer->addChild(mFightPage.get());
}

void MainFrame::showFightPage() {
    // The page's state is left before the page is unloaded, so mPages does not go on running it.
    mPages.ChangeState(nullptr);
    if (mCurrentPage) {
        mCurrentPage->onBringToBackend();
        mCurrentPage->unload();
        mBackLayer->removeAllChildren();
        // Cleared so that _showPage() does not take the same page for the current one when the
        // player returns to it.
        mCurrentPage = nullptr;
        mCurrentPageName.clear();
    }
    mFightLayer->setVisible(true);
    callScript("onFeedback", this, "MainFrame");
}

void MainFrame::showCover(const std::string& name) {
    const Ref<BasePage> cover = LayoutManager::Get()->getPage(name);
    // A cover that already lies in the front layer is left as it is, so asking twice does not load
    // it twice.
    if (!stateOf(cover.get()) || mFrontLayer == cover->getParent()) return;

    // One cover at a time: hideCover() looks at the first child of the layer alone.
    hideCover();
    cover->load();
    cover->removeFromParent();
    mPages.AddGlobalState(stateOf(cover.get()));
    addTouchGuard(*cover, Director::instance().getVisibleSize(), kCoverGuardZOrder);
    mFrontLayer->addChild(cover.get());
    if (mCurrentPage) mCurrentPage->onBringToBackend();
    // The pages stay visible behind the loading animation; any other cover hides them.
    setPagesVisible(name == LoadingAniPage::kName);
}

void MainFrame::hideCover() {
    if (mFrontLayer->getChildrenCount() > 0) {
        // The reference keeps the cover alive until its state has been removed and the page
        // unloaded.
        const Ref<Node> cover = mFrontLayer->getChildren().front();
        mPages.removeGlobalState(stateOf(cover.get()));
        if (auto* page = dynamic_cast<BasePage*>(cover.get())) {
            page->onBringToBackend();
            page->unload();
        }
        mFrontLayer->removeAllChildren();
    }
    // Done without a cover as well, so a call always brings the pages back.
    setPagesVisible(true);
    notifyRecycleTex();
}

void MainFrame::setPagesVisible(bool visible) {
    mMiddleLayer->setVisible(visible);
    mBackLayer->setVisible(visible);
    setMemberVisible("mMainFrameButtons", visible);
}

void MainFrame::showMsg() {
    MessageBoxPage* toast = MessageBoxPage::Get();
    // A toast that is still running is entered again for the new message, instead of being added
    // as a second global state.
    if (isGlobalState(mPages, stateOf(toast))) {
        toast->Enter(this);
    } else {
        mPages.AddGlobalState(toast);
    }
    if (!toast->getParent()) mToastLayer->addChild(toast);
}

// Visibility and touch change together, so the layer does not take touches while it is hidden.
// Without "mNoTouch" in the layout nothing happens.
void MainFrame::setNoTouch(bool blocked) {
    if (auto* layer = member<engine::Layer>("mNoTouch")) {
        layer->setVisible(blocked);
        layer->setTouchEnabled(blocked);
    }
}
