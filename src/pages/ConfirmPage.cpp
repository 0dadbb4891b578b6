/*
 * Shows one question at a time on the registered page: showPage stores question and callback
 * there, Enter displays the question, and a button pops the page and answers.
 */
#include "pages/ConfirmPage.h"

#include "core/messages/PageMessage.h"
#include "engine/text/LabelBMFont.h"
#include "layout/LayoutManager.h"

namespace {
const PageRegistration<ConfirmPage> registration;
}

void ConfirmPage::showPage(const std::string& question, Answer onAnswer) {
    postPageMessage<MsgMainFramePushPage>(kName);
    // Enter reads the question, so it must be stored before the push is carried out.
    if (auto* page = LayoutManager::Get()->getPage<ConfirmPage>()) {
        page->mQuestion = question;
        page->mOnAnswer = std::move(onAnswer);
    }
}

void ConfirmPage::Enter(MainFrame* /*frame*/) { setMemberText<engine::LabelBMFont>("mDecisionTex", mQuestion); }

void ConfirmPage::onMenuItemAction(const std::string& selector, engine::MenuItem& /*sender*/) {
    if (selector != "onYes" && selector != "onNo" && selector != "onClose") return;
    postPageMessage<MsgMainFramePopPage>(kName);
    // A copy is called, so clearing the page during the callback cannot destroy the function while
    // it runs.
    if (const Answer onAnswer = mOnAnswer) onAnswer(selector == "onYes");
    clear();
}

void ConfirmPage::clear() {
    mQuestion.clear();
    mOnAnswer = nullptr;
}
