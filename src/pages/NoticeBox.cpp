/*
 * Shows a notice whose content is held in a single mNotice. showPage requests the page and fills
 * that struct, Enter copies it into the labels, and a click on the button or on close pops the
 * page and empties it again.
 */
#include "pages/NoticeBox.h"

#include "core/Language.h"
#include "core/VaribleManager.h"
#include "core/messages/PageMessage.h"
#include "core/text/StringConverter.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "layout/LayoutManager.h"

using engine::LabelBMFont;
using engine::LabelTTF;

namespace {
const PageRegistration<NoticeBox> registration;
}

void NoticeBox::showPage(const std::string& firstLine, const std::string& secondLine, const std::string& thirdLine,
                         std::function<void()> onConfirm, const std::string& confirmKey, const std::string& title) {
    postPageMessage<MsgMainFramePushPage>(kName);
    if (auto* page = LayoutManager::Get()->getPage<NoticeBox>()) {
        const std::string buttonText = Language::Get()->getString(confirmKey);
        // The values follow the order of Notice's fields, with the title first, unlike the
        // parameters. The button's text is already translated here, so Enter shows it as it is.
        page->mNotice = {title, firstLine, secondLine, thirdLine, buttonText, std::move(onConfirm)};
    }
}

void NoticeBox::load() {
    NativePage::load();
    // Hidden once at loading, and only if the layout has such an item.
    if (auto* close = member<engine::MenuItem>("mClose")) close->setVisible(false);
}

void NoticeBox::Enter(MainFrame* /*frame*/) {
    setMemberText<LabelTTF>("mTitle", mNotice.title);
    setMemberText<LabelBMFont>("mPopMsg1", mNotice.firstLine);
    setMemberText<LabelBMFont>("mPopMsg2", mNotice.secondLine);
    setMemberText<LabelBMFont>("mPopMsg3", mNotice.thirdLine);
    setMemberText<LabelTTF>("mConfirm", mNotice.buttonText);
    // The colour comes from a setting and is applied on each Enter, if the label exists.
    if (auto* secondLine = member<LabelBMFont>("mPopMsg2")) {
        secondLine->setColor(StringConverter::parseColor3B(VaribleManager::Get()->getSetting("colorPurple")));
    }
}

void NoticeBox::onMenuItemAction(const std::string& selector, engine::MenuItem& /*sender*/) {
    if (selector != "onButton" && selector != "onClose") return;
    postPageMessage<MsgMainFramePopPage>(kName);
    // Copied first, since Exit also empties mNotice and would otherwise destroy the function
    // during its own call. Closing drops it without calling it.
    const std::function<void()> onConfirm = mNotice.onConfirm;
    if (selector == "onButton" && onConfirm) onConfirm();
    mNotice = {};
}
