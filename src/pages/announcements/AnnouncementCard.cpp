/*
 * Handles the button of an announcement card and offers null-tolerant helpers to the cards built
 * on it. A press with the card's own selector goes either to openWebPage or to openGamePage,
 * depending on the announcement's btnType. Derived classes supply the selector and the name of the
 * page to close.
 */
#include "pages/announcements/AnnouncementCard.h"

#include "core/messages/PageMessage.h"
#include "platform/libOS.h"
#include "platform/libPlatformManager.h"

namespace {

constexpr int kWebButton = 1;
enum PageTransition : unsigned { kChangePage = 0, kPushPage = 1 };

}  // namespace

AnnouncementCard::AnnouncementCard(const AnnouncementItem& announcement, std::string buttonSelector,
                                   std::string pageName)
    : mAnnouncement(announcement), mButtonSelector(std::move(buttonSelector)), mPageName(std::move(pageName)) {
    setContentID(announcement.itemId);
}

void AnnouncementCard::onMenuItemAction(const std::string& selector, engine::MenuItem& /*sender*/, int /*tag*/) {
    if (selector != mButtonSelector) return;
    if (mAnnouncement.btnType == kWebButton) {
        openWebPage();
    } else {
        openGamePage();
    }
}

void AnnouncementCard::openWebPage() const {
    // Any setting other than 1 opens the forum, and buttonGoPage is then not used.
    if (integerSetting("OpenAnnouncementStatus") == 1) {
        libOS::Get()->openURL(mAnnouncement.buttonGoPage);
    } else {
        libPlatformManager::getPlatform()->openBBS();
    }
}

void AnnouncementCard::openGamePage() const {
    // A value that is neither 0 nor 1 opens nothing, but the announcement page is still popped
    // below.
    if (mAnnouncement.changeOrPush == kPushPage) postPageMessage<MsgMainFramePushPage>(mAnnouncement.buttonGoPage);
    if (mAnnouncement.changeOrPush == kChangePage) postPageMessage<MsgMainFrameChangePage>(mAnnouncement.buttonGoPage);
    postPageMessage<MsgMainFramePopPage>(mPageName);
}

void AnnouncementCard::setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

void AnnouncementCard::setY(engine::Node* node, float y) {
    if (node) node->setPositionY(y);
}

void AnnouncementCard::setHeight(engine::Node* node, float height) {
    if (node) node->setContentSize({node->getContentSize().width, height});
}

// The line width comes from a setting, so both kinds of card break their text alike.
std::string AnnouncementCard::wrappedForCard(const std::string& text) {
    return wrapped(text, integerSetting("AnnouncementPageDescribe"));
}
