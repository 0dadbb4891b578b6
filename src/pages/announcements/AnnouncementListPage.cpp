/*
 * Picks the announcements that apply now, sorts them and stacks their cards in a scroll view.
 * rebuildAllItem clears the list and lets buildItem create a card for each through the derived
 * page's createCard. mCards owns the cards, and mListHeight is where the next one goes.
 */
#include "pages/announcements/AnnouncementListPage.h"

#include <algorithm>

#include "core/messages/PageMessage.h"
#include "engine/widgets/ScrollView.h"
#include "pages/PageHelpers.h"
#include "shell/driver/GamePrecedure.h"
#include "tables/AnnouncementTable.h"
#include "tables/PlatformRoleTable.h"

namespace {

// A severDelayTime other than 0 replaces the time window: at 500 a value of 600 shows the
// announcement, whatever its start and end. Otherwise both ends of the window count as inside.
bool isCurrent(const AnnouncementItem& announcement, int now) {
    if (announcement.severDelayTime != 0) return now < announcement.severDelayTime;
    return announcement.startTime <= now && now <= announcement.endTime;
}

/// By `orderNo`, then by id.
std::vector<AnnouncementItem> announcementsToShow() {
    const int now = GamePrecedure::Get()->getServerTime();
    std::vector<AnnouncementItem> shown;
    for (const auto& [id, announcement] : AnnouncementTableManager::Get()->rows()) {
        if (channelExcludes(&PlatformRoleItem::excludedAnnoucementIds, id)) continue;
        if (isCurrent(announcement, now)) shown.push_back(announcement);
    }
    // A stable sort keeps the order of rows() among equal orderNo, so it must not become a plain
    // sort.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.orderNo < b.orderNo; });
    return shown;
}

}  // namespace

AnnouncementListPage::AnnouncementListPage(std::string name)
    : NativePage("AnnouncementPage.vlay"), mName(std::move(name)) {}

void AnnouncementListPage::onMenuItemAction(const std::string& selector, engine::MenuItem& /*sender*/) {
    if (selector == "onClose") close();
}

void AnnouncementListPage::close() const { postPageMessage<MsgMainFramePopPage>(mName); }

void AnnouncementListPage::rebuildAllItem() {
    clearAllItem();
    buildItem();
}

void AnnouncementListPage::buildItem() {
    for (const AnnouncementItem& announcement : announcementsToShow()) {
        std::unique_ptr<ContentBase> card = createCard(announcement);
        // addItem places and measures the card's node, so the card is initialised before it.
        card->init();
        addItem(std::move(card));
    }
    if (mCards.empty()) close();
}

// The list grows upward from 0: cards of 200 and 150 stand at 0 and 200 and make a list of 350. In
// a view 300 high at scale 1 the offset becomes -50, which brings the upper end into sight.
void AnnouncementListPage::addItem(std::unique_ptr<ContentBase> card) {
    LayoutContainer* node = mCards.emplace_back(std::move(card))->getContainerNode();
    node->setPosition({0, mListHeight});
    mListHeight += node->getContentSize().height;

    engine::ScrollView* view = scrollView();
    if (!view) return;
    view->addChild(node);
    view->setContentSize({node->getContentSize().width, mListHeight});
    view->setContentOffset({0, view->getViewSize().height - mListHeight * view->getScaleY()});
}

void AnnouncementListPage::removeItem(const ContentBase* card) {
    const auto found = std::find_if(mCards.begin(), mCards.end(), [&](const auto& own) { return own.get() == card; });
    if (found == mCards.end()) return;
    // The node is taken out while the card still exists; the erase destroys the card, and `card`
    // must not be used afterwards.
    card->getContainerNode()->removeFromParent();
    mCards.erase(found);
}

void AnnouncementListPage::clearAllItem() {
    mCards.clear();
    // Without this the next card would start above the space of the cleared ones.
    mListHeight = 0;
    if (engine::ScrollView* view = scrollView()) view->getContainer()->removeAllChildren();
}

engine::ScrollView* AnnouncementListPage::scrollView() const { return member<engine::ScrollView>("mAnnMsgContent"); }
