// The pages pushed over the main page, and their way in and out.

#include "layout/AnimMgr.h"
#include "layout/LayoutManager.h"
#include "shell/TouchGuard.h"
#include "shell/mainframe/MainFrame.h"
#include "tables/PushPageTable.h"
#include "ui/effects/BlurSprite.h"

using engine::Node;
using engine::Ref;

namespace {

// All pushed pages share this tag, so a search by it finds a pushed page but not a particular one.
constexpr int kPushedPageTag = 100232;
constexpr int kBlurTag = 100021;
constexpr engine::Size kGuardSize{738, 1152};
constexpr int kGuardZOrder = -100;

/// What the "blurType" of a page's row says is blurred behind it.
enum BlurType { kBlursMainPage = 1, kBlursPushedPages = 2 };

/// A copy, since the page's scripts run while it is needed.
PushPageItem rowOf(const std::string& name) {
    const PushPageItem* row = PushPageTableManager::Get()->getPushPageByName(name);
    return row ? *row : PushPageItem();
}

/// Gives `holder` one blurred copy of `page`, or takes it away.
void setBlur(Node& holder, Node* page, bool enabled) {
    if (!enabled) return holder.removeChildByTag(kBlurTag);
    // A second request while a copy is there changes nothing, so the picture stays the one made
    // first. To renew it, take the blur away and set it again.
    if (!page || holder.getChildByTag(kBlurTag)) return;
    const engine::Size size = page->getContentSize();
    if (Node* blur = BlurSpriteMgr::createBlurSprite(page, size)) {
        // The copy is placed by the middle of the page: a page of 640 by 960 puts it at (320,
        // 480).
        blur->setPosition({size.width / 2, size.height / 2});
        holder.addChild(blur, 0, kBlurTag);
    }
}

}  // namespace

Node* MainFrame::PushedPage::beginScaling() {
    endScaling();
    Node* marked = page->member("mPushAnimNode");
    scaling = marked ? marked : page.get();
    restingScale = scaling->getScale();
    return scaling.get();
}

/// An animation that is cut short neither reports its end nor leaves the page at half its size.
void MainFrame::PushedPage::endScaling() {
    // After an animation that ran to its end the scale is left as it is.
    if (!isScaling()) return;
    scaling->stopActionByTag(AnimMgr::kScaleTag);
    scaling->setScale(restingScale);
}

bool MainFrame::PushedPage::isScaling() const { return scaling && scaling->getActionByTag(AnimMgr::kScaleTag); }

// The entry in mPushedPages must exist before the page becomes a global state, since its Enter may
// call popPage or isPageInList with its own name. A page that both scales in and waits for it
// becomes a state only when the animation reports its end.
void MainFrame::pushPage(const std::string& name) {
    if (const auto found = mPushedPages.find(name); found != mPushedPages.end()) {
        BasePage* page = found->second.page.get();
        // The entry's reference keeps the page alive between the removal and the return to the
        // layer. The page is neither loaded nor entered again.
        mMiddleLayer->removeChild(page, false);
        mMiddleLayer->addChild(page);
        return;
    }
    const Ref<BasePage> page = LayoutManager::Get()->getPage(name);
    if (!page) return;

    page->load();
    mMiddleLayer->addChild(page.get());
    page->setTag(kPushedPageTag);
    mPushedPages[name].page = page;
    mPushedPages[name].touchGuard = addTouchGuard(*page, kGuardSize, kGuardZOrder);

    const PushPageItem row = rowOf(name);
    const bool entersLater = row.pushAnim && row.waitScaleIn;
    if (!entersLater) mPages.AddGlobalState(stateOf(page.get()));

    // Its Enter may have popped it.
    const auto found = mPushedPages.find(name);
    // A scale-in begun now would cut a running scale-out short, and the callback that removes the
    // page would never come.
    if (!row.pushAnim || found == mPushedPages.end() || found->second.popping) return;
    Node* node = found->second.beginScaling();
    AnimMgr::Get()->scaleToShow(node, 0, node->getScale(), [this, entersLater, page = page.get()] {
        if (entersLater) onScaleToShowDone(page);
    });
}

void MainFrame::onScaleToShowDone(BasePage* page) { mPages.AddGlobalState(stateOf(page)); }

// The blur goes when the pop begins, not when the page has gone. A second call during the
// scale-out is ignored, but if that animation was stopped without reporting its end, another call
// starts it anew.
void MainFrame::popPage(const std::string& name) {
    const auto found = mPushedPages.find(name);
    if (found == mPushedPages.end()) return;
    PushedPage& pushed = found->second;
    if (pushed.leaving || (pushed.popping && pushed.isScaling())) return;

    const PushPageItem row = rowOf(name);
    if (row.blurType == kBlursMainPage) setBlurEnabled(false);
    if (row.blurType == kBlursPushedPages) setBlurEnabledForMultiPush(false);
    if (!row.popAnim) return doPopPageByName(name);

    pushed.popping = true;
    Node* node = pushed.beginScaling();
    // The callback holds a copy of the name and looks the page up again, because popAllPage may
    // have removed the entry by then.
    AnimMgr::Get()->scaleToHide(node, node->getScale(), [this, name] { doPopPageByName(name); });
}

// Both ways out, with and without animation, end here. The entry stays in the map while the page's
// Exit runs, so a push of the same name from there finds it and loads nothing.
void MainFrame::doPopPageByName(const std::string& name) {
    const auto found = mPushedPages.find(name);
    if (found == mPushedPages.end() || found->second.leaving) return;
    PushedPage& pushed = found->second;

    // Must be set before the state is removed: if Exit pops its own page, the inner call returns
    // at the test above and the entry is erased just once. Other pages pushed or popped meanwhile
    // do not disturb `found`, since a map's iterators outlast changes to other entries.
    pushed.leaving = true;
    pushed.endScaling();
    mPages.removeGlobalState(stateOf(pushed.page.get()));
    pushed.page->unload();
    pushed.touchGuard->removeFromParent();
    mMiddleLayer->removeChild(pushed.page.get(), false);
    mPushedPages.erase(found);
}

void MainFrame::popAllPage() {
    // The names are copied because each pop erases from the map, and an Exit may change it
    // further. A name that has gone by its turn is skipped; a page that an Exit pushes under a
    // name not listed stays.
    std::vector<std::string> names;
    for (const auto& [name, pushed] : mPushedPages) names.push_back(name);
    for (const std::string& name : names) doPopPageByName(name);
    setBlurEnabled(false);
    setBlurEnabledForMultiPush(false);
}

void MainFrame::setBlurEnabled(bool enabled) {
    if (mCurrentPage) setBlur(*mCurrentPage, mCurrentPage.get(), enabled);
}

// The copy belongs to the layer and not to the page, so it can be taken away even when no pushed
// page is left. Without a pushed page none is made.
void MainFrame::setBlurEnabledForMultiPush(bool enabled) {
    setBlur(*mMiddleLayer, mMiddleLayer->getChildByTag(kPushedPageTag), enabled);
}
