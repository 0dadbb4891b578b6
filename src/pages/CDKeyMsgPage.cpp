/*
 * Listens to the system's input dialog from Enter to Exit. The touch button opens the dialog, and
 * its text comes back through inputMethodCallBack, which wraps it, keeps it and shows it.
 */
#include "pages/CDKeyMsgPage.h"

#include "core/Language.h"
#include "core/messages/PageMessage.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "layout/LayoutManager.h"
#include "layout/MessageBoxPage.h"
#include "pages/PageHelpers.h"
#include "platform/libOS.h"

namespace {

const PageRegistration<CDKeyMsgPage> registration;

// Measured in bytes of the wrapped text: 13 bring up the error box, while 14 pass and nothing more
// happens here.
constexpr size_t kShortestCode = 14;
constexpr int kDefaultLineWidth = 19;

}  // namespace

void CDKeyMsgPage::Enter(MainFrame* /*frame*/) {
    libOS::Get()->registerListener(this);
    if (auto* title = expectedMember<engine::LabelBMFont>(*this, "mTitle")) {
        title->setString(Language::Get()->getString("@CDKeyTitle"));
    }
}

void CDKeyMsgPage::Exit(MainFrame* /*frame*/) { libOS::Get()->removeListener(this); }

void CDKeyMsgPage::onMenuItemAction(const std::string& selector, engine::MenuItem& /*sender*/) {
    if (selector == "onXClose" || selector == "onClose" || selector == "onCloseButton") {
        postPageMessage<MsgMainFramePopPage>(kName);
        libOS::Get()->removeListener(this);
    } else if (selector == "onSendMsgButton" && mCode.size() < kShortestCode) {
        MessageBoxPage::showMsg("@CDKeyLengthError");
    } else if (selector == "onTouchInput") {
        libOS::Get()->showInputbox(true);
    }
}

void CDKeyMsgPage::inputMethodCallBack(const std::string& text) {
    // The line width comes from the settings, with the default handed over as fallback. The
    // wrapped text replaces the code held before.
    mCode = wrapped(text, integerSetting("CDKeyLineWordCount", kDefaultLineWidth));
    setMemberText<engine::LabelTTF>("mMessage", mCode);
}
