/*
 * Writes down main frame and button messages as short texts that a test can compare. The
 * constructor prepares the demo package and search paths, then registers this object for those
 * messages. `takeMessages` updates the message manager before it hands over what was heard.
 */
#include "support/PageStage.h"

#include "core/messages/GameMessages.h"
#include "core/messages/MessageManager.h"

namespace {

template <class Message>
std::string pageOf(const GameMessage& message) {
    // A cast to a reference throws `std::bad_cast` when the type id and the class disagree, so a
    // mismatch cannot pass unnoticed.
    return dynamic_cast<const Message&>(message).pageName;
}

std::string inWords(const GameMessage& message) {
    switch (message.getTypeId()) {
        case MSG_MAINFRAME_CHANGEPAGE: return "change " + pageOf<MsgMainFrameChangePage>(message);
        case MSG_MAINFRAME_PUSHPAGE: return "push " + pageOf<MsgMainFramePushPage>(message);
        case MSG_MAINFRAME_POPPAGE: return "pop " + pageOf<MsgMainFramePopPage>(message);
        case MSG_MAINFRAME_COVERSHOW: return "cover " + pageOf<MsgMainFrameCoverShow>(message);
        case MSG_MAINFRAME_COVERHIDE: return "uncover " + pageOf<MsgMainFrameCoverHide>(message);
        case MSG_MAINFRAME_MSGSHOW: return "toast";
        default: break;
    }
    // Whatever has no case above is taken for a button press, so a further main frame message
    // needs a case of its own.
    const auto& press = dynamic_cast<const MsgButtonPressed&>(message);
    return "pressed " + press.lyt + " " + press.func + " " + std::to_string(press.tag);
}

}  // namespace

PageStage::PageStage() {
    files.copyDemoPackage();
    for (const char* folder : {"vlay", "txt"}) Sandbox::addSearchPath(folder);
    // Covers every id between the two, so it relies on the main frame ids lying in one run.
    for (unsigned type = MSG_MAINFRAME_CHANGEPAGE; type <= MSG_MAINFRAME_MSGSHOW; ++type) {
        MessageManager::Get()->regisiterMessageHandler(type, this);
    }
    MessageManager::Get()->regisiterMessageHandler(MSG_BUTTON_PRESSED, this);
}

std::vector<std::string> PageStage::takeMessages() {
    MessageManager::Get()->update();
    // Leaves the list empty, so a message is given out once.
    return std::exchange(mHeard, {});
}

void PageStage::tap(const engine::Node* node) {
    // Returns from this function only; the calling test goes on.
    ASSERT_NE(node, nullptr);
    // The middle in the node's own coordinates: (50, 20) for one of 100 by 40.
    stage.tap(node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2}));
}

void PageStage::onReceiveMassage(const GameMessage* message) { mHeard.push_back(inWords(*message)); }
