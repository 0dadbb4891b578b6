/*
 * Builds the About list each time the page is entered. Rows of the About table that the channel
 * does not exclude become layout entries, stacked in one node that is then put into the scroll
 * view and moved in. Any menu item posts the change back to the settings page, and so does an
 * empty list.
 */
#include "pages/AboutPage.h"

#include "core/messages/PageMessage.h"
#include "engine/text/LabelBMFont.h"
#include "engine/widgets/ScrollView.h"
#include "layout/AnimMgr.h"
#include "layout/LayoutManager.h"
#include "layout/MessageBoxPage.h"
#include "pages/PageHelpers.h"
#include "tables/HelpTables.h"
#include "tables/PlatformRoleTable.h"

using engine::Node;

namespace {

const PageRegistration<AboutPage> registration;

void returnToSettings() { postPageMessage<MsgMainFrameChangePage>("SettingsPage"); }

Node* createEntry(const AboutItem& row) {
    LayoutContainer* entry = LayoutManager::loadLayoutFile("AboutContent.vlay");
    // A row named "none" leaves the name label as the layout has it.
    if (row.name != "none") entry->setMemberText<engine::LabelBMFont>("mName", row.name);
    entry->setMemberText<engine::LabelBMFont>("mDes", row.describe);
    entry->setMemberImage("mIcon", row.iconPic);
    return entry;
}

/// The entries, centred in `width`, with the first at the bottom.
Node* createList(float width) {
    Node* list = Node::create();
    for (const auto& [id, row] : AboutTableManager::Get()->rows()) {
        if (channelExcludes(&PlatformRoleItem::excludedAboutIds, id)) continue;
        Node* entry = createEntry(row);
        const engine::Size size = entry->getContentSize();
        const float bottom = list->getContentSize().height;
        // The list's height so far is the next entry's bottom. In a width of 600, entries of 500
        // by 100 stand at x 50 with bottoms at 0, 100 and 200.
        entry->setPosition({(width - size.width) / 2, bottom});
        list->addChild(entry);
        list->setContentSize({size.width, bottom + size.height});
    }
    return list;
}

}  // namespace

void AboutPage::onMenuItemAction(const std::string& /*selector*/, engine::MenuItem& /*sender*/) { returnToSettings(); }

void AboutPage::initContent() {
    auto* view = member<engine::ScrollView>("mContent");
    if (!view) return;
    // Comes before the view size is read, as the entries are centred by that size.
    autoAdjustResizeScrollview(view);

    Node* list = createList(view->getViewSize().width);
    // With every row excluded, the box and the page change are requested, and the empty list is
    // still installed below.
    if (list->getChildrenCount() == 0) {
        MessageBoxPage::showMsg("@InvalidityAbout");
        returnToSettings();
    }
    view->setContainer(list);
    view->setContentOffset({0, view->minContainerOffset().y});
    AnimMgr::Get()->nodeMoveIn(list, true);
}
