/*
 * Puts a text into the one toast, has it displayed, and runs the caller's callback once it has
 * faded. `showMsg` loads the layout, sets the text and sends the message; `Enter` starts the fades
 * and `message_end` closes the display. How it ends is kept in `mCentred`, `mTarget` and `mOnEnd`,
 * so `setEnding` has to come before `showMsg`.
 */
#include "layout/MessageBoxPage.h"

#include "core/Language.h"
#include "core/messages/GameMessages.h"
#include "core/messages/MessageManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Immortal.h"
#include "engine/text/LabelBMFont.h"
#include "engine/widgets/Scale9Sprite.h"
#include "tables/ErrMsgTable.h"
#include "tables/ShortMessage.h"

namespace {

constexpr float kHoldSeconds = 1.0f;
constexpr float kFadeSeconds = 0.3f;

void holdThenFade(engine::Node& node, engine::ActionInterval* then = nullptr) {
    using namespace engine::actions;
    // Drops the fade of an earlier toast along with its pending `message_end`; the next line
    // undoes the transparency it reached.
    node.stopAllActions();
    node.setOpacity(255);
    node.runAction(sequence({delay(kHoldSeconds), fadeOut(kFadeSeconds), then}));
}

// Runs during static initialization, so short messages reach the toast without their senders
// knowing this class.
const bool sinkInstalled = (setShortMessageSink(MessageBoxPage::showMsg), true);

}  // namespace

MessageBoxPage* MessageBoxPage::Get() {
    static engine::Immortal<engine::Ref<MessageBoxPage>> toast(engine::makeRef<MessageBoxPage>());
    return toast->get();
}

MessageBoxPage::MessageBoxPage() : NativePage("MessageBox.vlay") {}

void MessageBoxPage::showMsg(const std::string& text) {
    // The load comes first, since `setMemberText` skips a member that does not exist yet.
    Get()->load();
    Get()->setMemberText<engine::LabelBMFont>("mMsg", Language::Get()->getString(text));
    const MsgMainFrameMSGShow show;
    MessageManager::Get()->sendMessage(&show);
}

void MessageBoxPage::showMsgByErrCode(int errorCode) {
    const auto* row = ErrMsgTableManager::Get()->getErrMsgItemByID(errorCode);
    showMsg(row ? row->msg : "");
}

void MessageBoxPage::Msg_Box(const std::string& text) {
    Get()->setEnding(false, nullptr, nullptr);
    showMsg(text);
}

void MessageBoxPage::Msg_Box_Lan(const std::string& key, bool centred, engine::Object* target,
                                 std::function<void()> onEnd) {
    Get()->setEnding(centred, target, std::move(onEnd));
    showMsg(Language::Get()->getString(key));
}

void MessageBoxPage::showIn(engine::Node& frame, const std::string& key, std::function<void()> onEnd) {
    Get()->removeFromParent();
    Msg_Box_Lan(key, true, &frame, std::move(onEnd));
    frame.addChild(Get());
    Get()->Enter(nullptr);
}

void MessageBoxPage::Enter(MainFrame* /*frame*/) {
    stopAllActions();
    // Without a parent there is nothing to centre in: the toast goes to (0, 0) and `message_end`
    // removes nothing. In a parent of 640 by 960 it goes to (320, 480).
    mCentred = mCentred && getParent();
    const engine::Size area = mCentred ? getParent()->getContentSize() : engine::Size();
    setPosition({area.width / 2, area.height / 2});

    if (const engine::Node* background = member("mRootNode")) {
        for (const auto& child : background->getChildren()) {
            if (dynamic_cast<engine::Scale9Sprite*>(child.get())) holdThenFade(*child);
        }
    }
    if (auto* label = member<engine::LabelBMFont>("mMsg")) {
        // Only the label carries the ending, so it runs once, after 1 + 0.3 seconds, however many
        // background sprites fade.
        holdThenFade(*label, engine::actions::call([this] { message_end(); }));
    }
}

void MessageBoxPage::setEnding(bool centred, engine::Object* target, std::function<void()> onEnd) {
    mCentred = centred;
    mTarget = target;
    mOnEnd = std::move(onEnd);
}

void MessageBoxPage::message_end() {
    if (mCentred) removeFromParent(false);
    // Forgotten before it is called, so that it may show the next toast.
    const std::function<void()> onEnd = mTarget ? mOnEnd : nullptr;
    setEnding(false, nullptr, nullptr);
    if (onEnd) onEnd();
}
