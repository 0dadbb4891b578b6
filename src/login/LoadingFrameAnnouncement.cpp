/*
 * Puts the announcement on the screen after a login, as a pop-up with one scrolling HTML text.
 * showAnnouncementIfDue may be called again and again: it waits until the announcement is pending,
 * the channel login is done and the sheets are loaded. The pop-up is found by its tag, while the
 * facade that scrolls it is held by the frame. Closing drops both and then reports a successful
 * login to the frame once more.
 */
#include <cmath>

#include "core/Language.h"
#include "engine/base/Log.h"
#include "engine/text/HtmlLabel.h"
#include "engine/text/LabelBMFont.h"
#include "engine/widgets/ScrollView.h"
#include "layout/ReViScrollViewFacade.h"
#include "layout/ScriptContentBase.h"
#include "login/LoadingFrame.h"
#include "login/LoginTexts.h"
#include "platform/libPlatformManager.h"
#include "shell/driver/GamePrecedure.h"

namespace {

constexpr int kAnnouncementTag = 88888;
constexpr engine::Size kTextDimensions{600, 200};

}  // namespace

void LoadingFrame::showAnnouncementIfDue(const GamePrecedure& driver) {
    if (!mAnnouncementPending || !mIsLogined || !driver.areSheetsLoaded()) return;
    const std::string html = loginTexts::localised(Language::kAnnouncementKey);
    // With no text the announcement stays pending, so a later call looks again.
    if (html.empty()) return;
    mAnnouncementPending = false;
    showAnnouncement(html);
}

void LoadingFrame::showAnnouncement(const std::string& html) {
    LayoutContainer* popUp = LayoutContainer::create();
    popUp->loadVlayFile("GeneralHelpPopUp2.vlay");
    if (!popUp->getLoaded()) return;  // it would lock the frame's buttons, and have none to close it
    popUp->setTag(kAnnouncementTag);
    popUp->setListener(this, kAnnouncementListenerTag);
    addChild(popUp);

    popUp->setMemberText<engine::LabelBMFont>("mTitle", loginTexts::localised("@Announcement"));
    if (auto* view = popUp->member<engine::ScrollView>("mContent")) fillAnnouncement(*view, html);
    engine::log("LoadingFrame: showing the announcement");
}

void LoadingFrame::fillAnnouncement(engine::ScrollView& view, const std::string& html) {
    ScriptContentBase* item = ScriptContentBase::create("GeneralHelpContent.vlay");
    engine::HtmlLabel* text = engine::HtmlLabel::create(html, kTextDimensions, "Helvetica");
    // The layout's label serves as a placeholder: the HTML text takes its position under the same
    // parent.
    if (const engine::Node* place = item->member("mLabel"); place && place->getParent()) {
        text->setPosition({std::trunc(place->getPositionX()), std::trunc(place->getPositionY())});
        place->getParent()->addChild(text);
    }

    mAnnouncementFacade = std::make_unique<ReViScrollViewFacade>(&view);
    mAnnouncementFacade->init(/*viewsPerScreen*/ 1, /*capacity*/ 3);
    mAnnouncementFacade->addItem(engine::create<ReViSvItemData>(), item);

    const float height = std::trunc(text->getContentSize().height);
    view.setContentSize({std::trunc(item->getContentSize().width), height});
    // Lines the top of the text up with the top of the view: a view 400 high and a text 1000 high
    // at scale 1 give an offset of -600.
    view.setContentOffset({0, view.getViewSize().height - height * view.getScaleY()});
    mAnnouncementFacade->setDynamicItemsStartPosition(0);
    view.setSwallowsTouches(false);
}

void LoadingFrame::closeAnnouncement() {
    // The facade was given a pointer to the view, so it goes before the pop-up that holds the
    // view.
    mAnnouncementFacade.reset();
    removeChildByTag(kAnnouncementTag);
    onLogin(libPlatformManager::getPlatform(), true, "");
}

bool LoadingFrame::isAnnouncementShowing() const { return getChildByTag(kAnnouncementTag) != nullptr; }
