/*
 * Lets Lua scripts create game messages, read their fields, recover a message's concrete class,
 * and exchange messages through the MessageManager. Two templates supply what the classes share:
 * messageClass binds the type id and clone, and message adds a downcast and an empty constructor.
 * bindMessages declares the common base first, then the concrete messages, then the bus and its
 * handlers. Posting from a script passes through an ownership check before the bus sees the
 * message.
 */
#include <stdexcept>

#include "core/messages/GameMessages.h"
#include "core/messages/MessageManager.h"
#include "engine/lua/Module.h"
#include "script/ScriptHandlers.h"
#include "script/api/Families.h"

namespace {

using namespace engine;
using namespace engine::lua;

/// Declares a class of messages, with what all of them answer.
template <class Message>
Class<Message> messageClass(Module& module, const char* name) {
    // The member pointers name GameMessage rather than Message, so the same pair serves each class
    // declared here. Returning the Class lets callers chain their own fields onto it.
    return module.type<Message, GameMessage>(name)
        .method("getTypeId", &GameMessage::getTypeId)
        .method("clone", &GameMessage::clone);
}

// Used for messages a script can build without arguments. Message must derive from GameMessage and
// be default constructible, otherwise the instantiation does not compile.
template <class Message>
Class<Message> message(Module& module, const char* name) {
    // getTrueType yields null when the object is of another class: asking MsgFightEnd for the true
    // type of a MsgToTab gives null, while a real MsgFightEnd comes back typed so its gotItem can
    // be read. A null argument also gives null, since dynamic_cast passes null through. The
    // template keyword is needed because the class being chained depends on Message, and without
    // it the angle bracket would parse as less-than.
    return messageClass<Message>(module, name)
        .function(
            "getTrueType", [](GameMessage* any) { return dynamic_cast<Message*>(any); }, orNil)
        .template constructor<>();
}

// Messages bound here expose no fields of their own, so what a script learns from one is its class
// and type id.
void bindSignals(Module& module) {
    message<MsgLoadingFrameEnterGame>(module, "MsgLoadingFrameEnterGame");
    message<MsgMainFrameMSGShow>(module, "MsgMainFrameMSGShow");
    message<MsgFightRoundLoadSkill>(module, "MsgFightRoundLoadSkill");
    message<MsgRechargeSuccess>(module, "MsgRechargeSuccess");
    message<MsgFightPageExit>(module, "MsgFightPageExit");
    message<MsgTitleStatusChange>(module, "MsgTitleStatusChange");
    message<MsgGoToPrivateChatPage>(module, "MsgGoToPrivateChatPage");
    message<MsgGoToPrivateChatPageFromLeague>(module, "MsgGoToPrivateChatPageFromLeague");
}

// Fields are chained onto the class that message returns. The strings are what scripts look up at
// run time and the compiler does not compare them with the member names, so renaming a C++ member
// and its pointer leaves the script name as it was, while editing a string breaks scripts that use
// it.
void bindMessagesWithFields(Module& module) {
    // Carries needPopAllPage besides the page name, whereas the push and pop messages below bind
    // the name alone.
    message<MsgMainFrameChangePage>(module, "MsgMainFrameChangePage")
        .variable("pageName", &MsgMainFrameChangePage::pageName)
        .variable("needPopAllPage", &MsgMainFrameChangePage::needPopAllPage);
    message<MsgMainFramePushPage>(module, "MsgMainFramePushPage").variable("pageName", &MsgMainFramePushPage::pageName);
    message<MsgMainFramePopPage>(module, "MsgMainFramePopPage").variable("pageName", &MsgMainFramePopPage::pageName);
    message<MsgMainFrameCoverShow>(module, "MsgMainFrameCoverShow")
        .variable("pageName", &MsgMainFrameCoverShow::pageName);
    message<MsgMainFrameCoverHide>(module, "MsgMainFrameCoverHide")
        .variable("pageName", &MsgMainFrameCoverHide::pageName);
    // The parameters are reached through a getter, not bound as a variable, so scripts have no
    // field through which to assign a replacement.
    message<MsgCareerChangePage>(module, "MsgCareerChangePage")
        .variable("pageID", &MsgCareerChangePage::pageID)
        .method("getParameters", &MsgCareerChangePage::getParameters);
    message<MsgFriendsPageChangePage>(module, "MsgFriendsPageChangePage")
        .variable("index", &MsgFriendsPageChangePage::index)
        .variable("oprType", &MsgFriendsPageChangePage::oprType);
    message<MsgLeaveMsgReceivePage>(module, "MsgLeaveMsgReceivePage")
        .variable("uID", &MsgLeaveMsgReceivePage::uID)
        .variable("uName", &MsgLeaveMsgReceivePage::uName);
    message<MsgFriendsDetailReceivePage>(module, "MsgFriendsDetailReceivePage")
        .variable("index", &MsgFriendsDetailReceivePage::index)
        .variable("uID", &MsgFriendsDetailReceivePage::uID)
        .variable("type", &MsgFriendsDetailReceivePage::type)
        .variable("isAttention", &MsgFriendsDetailReceivePage::isAttention)
        .variable("uName", &MsgFriendsDetailReceivePage::uName);
    message<MsgBuyPropPopupPage>(module, "MsgBuyPropPopupPage")
        .variable("toolId", &MsgBuyPropPopupPage::toolId)
        .variable("panelIndex", &MsgBuyPropPopupPage::panelIndex);
    message<MsgFriendsDetailDisposePage>(module, "MsgFriendsDetailDisposePage")
        .variable("index", &MsgFriendsDetailDisposePage::index)
        .variable("oprType", &MsgFriendsDetailDisposePage::oprType);
    message<MsgAdventurePageChange>(module, "MsgAdventurePageChange").variable("index", &MsgAdventurePageChange::index);
    message<MsgSeverInfoUpdate>(module, "MsgSeverInfoUpdate").variable("opcode", &MsgSeverInfoUpdate::opcode);
    message<MsgMainFrameRefreshPage>(module, "MsgMainFrameRefreshPage")
        .variable("pageName", &MsgMainFrameRefreshPage::pageName);
    message<MsgMainFrameGetNewInfo>(module, "MsgMainFrameGetNewInfo").variable("type", &MsgMainFrameGetNewInfo::type);
    message<MsgAdventureRemoveItem>(module, "MsgAdventureRemoveItem").variable("index", &MsgAdventureRemoveItem::index);
    message<MsgInstructionNext>(module, "MsgInstructionNext").variable("tag", &MsgInstructionNext::tag);
    message<MsgFightEnd>(module, "MsgFightEnd").variable("gotItem", &MsgFightEnd::gotItem);
    // Unlike the signals above, a button press is told apart by its contents: one class serves the
    // presses, and the handler reads lyt, func and tag from it.
    message<MsgButtonPressed>(module, "MsgButtonPressed")
        .variable("lyt", &MsgButtonPressed::lyt)
        .variable("func", &MsgButtonPressed::func)
        .variable("tag", &MsgButtonPressed::tag);
    message<MsgToTab>(module, "MsgToTab").variable("tabIndex", &MsgToTab::tabIndex);
    message<MsgAdventurePageHasChange>(module, "MsgAdventurePageHasChange")
        .variable("index", &MsgAdventurePageHasChange::index);
    message<MsgUpdateLeaguaContribution>(module, "MsgUpdateLeaguaContribution")
        .variable("leftContribution", &MsgUpdateLeaguaContribution::leftContribution)
        .variable("totalContribution", &MsgUpdateLeaguaContribution::totalContribution);
}

// Given delivers the pointer together with a flag telling whether the script owned the object,
// which a bare GameMessage pointer could not convey.
void sendMessageForScript(MessageManager& bus, Given<GameMessage> message) {
    // A message the script did not own is refused by exception before the bus is called, so
    // nothing is posted. Null skips the check: with object null and wasOwned false the condition
    // is false, and the bus is called with null.
    if (message.object && !message.wasOwned) throw std::invalid_argument("the message is not the script's to post");
    bus.sendMessageForScript(message.object);
}

// Binds the manager under its own method spellings, such as regisiterMessageHandler, which scripts
// must use exactly as written.
void bindBus(Module& module) {
    // removeMessageHandler is overloaded, so its bare address would be ambiguous. The parameter
    // list here selects the form that removes a handler from one type id.
    const auto removeFromType = [](MessageManager& bus, unsigned typeId, MessageHandler* handler) {
        bus.removeMessageHandler(typeId, handler);
    };
    // Selects the overload that takes the handler alone, with no type id.
    const auto removeFromAll = [](MessageManager& bus, MessageHandler* handler) { bus.removeMessageHandler(handler); };
    // Both removals share one script name and differ in their arguments: a type id and a handler
    // lead to removeFromType, a handler alone to removeFromAll.
    module.type<MessageManager>("MessageManager")
        .function("getInstance", &MessageManager::getInstance)
        .method("update", &MessageManager::update)
        .method("sendMessageForScript", sendMessageForScript, orNil)
        .method("regisiterMessageHandler", &MessageManager::regisiterMessageHandler, orNil)
        .method("removeMessageHandler", removeFromType, orNil)
        .method("removeMessageHandler", removeFromAll, orNil);
    // Has no constructor for scripts. It is declared first so that MessageScriptHandler can name
    // it as its base and the removal calls can take it as a parameter.
    module.type<MessageHandler>("MessageHandler");
    // The handler class scripts can construct, from a LuaHandler. As a MessageHandler it fits the
    // handler parameter of the removal calls above.
    module.type<MessageScriptHandler, MessageHandler>("MessageScriptHandler")
        .constructor<LuaHandler>()
        .destructor()
        .method("onReceiveMassage", &MessageScriptHandler::onReceiveMassage, orNil);
}

}  // namespace

void api::bindMessages(Module& module) {
    // The alias has to exist before the next line, which refers to Object by this script name.
    module.alias<Object>("NativeObject");
    module.type<GameMessage>("GameMessage", "NativeObject").method("getTypeId", &GameMessage::getTypeId);
    // Goes through messageClass rather than message because its constructor takes a type id. It
    // therefore has no getTrueType, and scripts tell such messages apart by id.
    messageClass<GameScriptMessage>(module, "GameScriptMessage")
        .constructor<unsigned>()
        .variable("mTypeId", &GameScriptMessage::mTypeId);
    // GameMessage must be declared by this point, because the helpers name it as the base of the
    // classes they add.
    bindSignals(module);
    bindMessagesWithFields(module);
    bindBus(module);
}
