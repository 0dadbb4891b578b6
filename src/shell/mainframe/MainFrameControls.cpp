// The main frame's own buttons, and its answers to the platform.

#include "core/Language.h"
#include "core/VaribleManager.h"
#include "engine/base/Immortal.h"
#include "engine/host/Process.h"
#include "engine/text/LabelBMFont.h"
#include "engine/widgets/ScrollView.h"
#include "layout/LayoutManager.h"
#include "platform/libOS.h"
#include "platform/libPlatformManager.h"
#include "shell/application/GameApplication.h"
#include "shell/mainframe/MainFrame.h"
#include "tables/PlatformRoleTable.h"

using engine::ScrollView;

namespace {

constexpr char kStrip[] = "mMainbuttons";
constexpr char kLeftArrow[] = "mBottomL";
constexpr char kRightArrow[] = "mBottomR";

constexpr float kFirstScrollSeconds = 0.5f;
constexpr float kScrollSeconds = 0.3f;
constexpr int kButtonsInStrip = 6;
constexpr int kSettingsContentTag = 1;

/// The message boxes whose OK quits the game.
constexpr int kQuitBoxTags[] = {101, 103};

// The text passed as the last argument of getSetting is also the text expected back, so any other
// value of the setting, even one that differs only in case, turns the behaviour off.
bool hasSetting(const char* key, const char* defaultValue) {
    return VaribleManager::Get()->getSetting(key, "", defaultValue) == defaultValue;
}

const PlatformRoleItem* channelSwitches() {
    return PlatformRoleTableManager::Get()->getPlatformRoleByName(
        libPlatformManager::getPlatform()->getClientChannel());
}

/// Snaps the strip of main buttons to the nearer of its ends when a fling has run out.
class MainframeScorllviewController final : public engine::ScrollViewDelegate {
public:
    // Whether to snap is read once, at the first fling, so a later change of the setting has no
    // effect.
    void scrollViewDidDeaccelerateStop(ScrollView& strip, engine::Point /*offset*/) override {
        static const bool snaps = hasSetting("MainFrameScrollButtons", "6");
        MainFrame* frame = MainFrame::getInstance();
        if (!snaps || !frame) return;

        const engine::Node* arrow = frame->member(kLeftArrow);
        const float arrowWidth = arrow ? arrow->getContentSize().width : 0;
        const float buttonWidth = strip.getContainer()->getContentSize().width / kButtonsInStrip;
        // The offset is negative once the strip has moved towards its right end. With a container
        // 1200 wide each button takes 200, and with an arrow 40 wide the limit is -(200 - 40) / 2
        // = -80: an offset of -81 goes right, -80 goes left. A missing arrow counts as 0 wide,
        // which moves the limit to -100.
        const bool pastHalf = strip.getContentOffset().x < -(buttonWidth - arrowWidth) / 2;
        frame->scrollStripTo(pastHalf ? MainFrame::StripEnd::Right : MainFrame::StripEnd::Left, kScrollSeconds);
    }
};

}  // namespace

void MainFrame::setUpControls() {
    scrollStripTo(StripEnd::Left, kFirstScrollSeconds);
    if (auto* strip = member<ScrollView>(kStrip)) {
        // One controller can serve the strip for good, since it holds no state and looks the frame
        // up on each call. It is static because the strip is given a bare pointer to it.
        static engine::Immortal<MainframeScorllviewController> controller;
        strip->setDelegate(&*controller);
        strip->setBounceable(false);
    }
    const PlatformRoleItem* channel = channelSwitches();
    setMemberVisible("mPrivateForum", false);
    // A channel without a row in the role table gets no forum button.
    setMemberVisible("mForum", channel && channel->bbsOpenStatus != 0);
}

// The right end is the smallest container offset, because the content moves left to show its last
// buttons. The arrows are switched at once, without waiting for the scroll, and also when the
// layout has no strip.
void MainFrame::scrollStripTo(StripEnd end, float seconds) {
    const bool right = end == StripEnd::Right;
    if (auto* strip = member<ScrollView>(kStrip)) {
        strip->setContentOffsetInDuration(right ? strip->minContainerOffset() : strip->maxContainerOffset(), seconds);
    }
    setMemberVisible(kLeftArrow, right);
    setMemberVisible(kRightArrow, !right);
}

// Every button runs through the whole method: the two page buttons are handled first, then the
// strip and its arrows, and last the memory check. A name that matches nothing still reaches the
// later steps.
void MainFrame::onMenuItemAction(const std::string& name, engine::MenuItem& /*sender*/) {
    if (name == "onMainPageBtn") {
        popAllPage();
        showPage(kHomePage);
    } else if (name == "onBattlePageBtn") {
        popAllPage();
        showFightPage();
    }

    if (auto* strip = member<ScrollView>(kStrip)) {
        strip->setSwallowsTouches(true);
        static const bool arrowsWork = hasSetting("MainFrameScrollButEnable", "true");
        if (arrowsWork && name == "onBottomR") scrollStripTo(StripEnd::Right, kScrollSeconds);
        if (arrowsWork && name == "onBottomL") scrollStripTo(StripEnd::Left, kScrollSeconds);
    }
    if (GameApplication* application = GameApplication::getInstance()) application->checkMemoryWarning(true);
}

// Only the tags in kQuitBoxTags lead to the exit: 103 ends the process, while 102 just takes the
// frame off the listeners of libOS. The logout has to come before the exit, as nothing runs after
// it.
void MainFrame::onMessageboxEnter(int tag) {
    if (std::find(std::begin(kQuitBoxTags), std::end(kQuitBoxTags), tag) == std::end(kQuitBoxTags)) {
        return libOS::getInstance()->removeListener(this);
    }
    const PlatformRoleItem* channel = channelSwitches();
    if (channel && channel->exit2platlogout == 1) libPlatformManager::getPlatform()->logout();
    engine::exitProcess();
}

// Changes the label in the settings list in place, so the page need not be built again. The text
// depends on what the platform says about the user at this moment. If the page, its list or its
// content is not there, nothing is changed.
void MainFrame::onTryUserRegistSuccess() {
    const BasePage* page = LayoutManager::Get()->getPage("SettingsPage");
    const ScrollView* list = page ? page->member<ScrollView>("settings") : nullptr;
    if (!list) return;
    // The cast gives null both for a missing child and for one of another type, so the single test
    // below covers both.
    const auto* content = dynamic_cast<LayoutContainer*>(list->getContainer()->getChildByTag(kSettingsContentTag));
    if (!content) return;
    const char* key = libPlatformManager::getPlatform()->getIsTryUser() ? "@BindAccount" : "@GameCommunity";
    content->setMemberText<engine::LabelBMFont>("mGameCommunity", Language::Get()->getString(key));
}
