#pragma once

#include <string>

#include "core/StateMachine.h"
#include "core/messages/GameMessage.h"
#include "engine/lua/LuaHandler.h"
#include "layout/BasePage.h"
#include "platform/libOSListener.h"
#include "script/ScriptPacketReceiver.h"

class MainFrame;

/// A page whose behaviour is a Lua module. The module defines "luaCreat_" followed by its name, which is given the
/// page and registers one handler on it. Whatever reaches the page from then on calls that handler with an event's name
/// and the page; a value that belongs to the event is stored first, for the script to read through a getter.
///
/// The page loads and registers nothing by itself. Leaving or unloading it ends its registrations for messages and
/// packets, so a script makes them in "luaEnter".
class ScriptLayoutContainer : public CustomPage,
                              public State<MainFrame>,
                              public MessageHandler,
                              public ScriptPacketReceiver,
                              public libOSListener {
public:
    /// A page of the module that only the pool holds, started afresh; or else a new one, which joins the pool.
    /// Null for an empty name.
    static ScriptLayoutContainer* create(const std::string& scriptName, int tag = 0);
    /// A new page that belongs to no pool.
    static ScriptLayoutContainer* createFromNew(const std::string& scriptName, int tag);
    /// Drops the pages that only the pool holds.
    static void purgeCachedData();

    explicit ScriptLayoutContainer(std::string scriptName) : mScriptName(std::move(scriptName)) {}

    /// Runs the module and its "luaCreat_" function, then sends "luaInit". A module that fails leaves the page silent.
    bool init() override;

    void registerFunctionHandler(engine::LuaHandler handler) { mScriptHandler = std::move(handler); }
    void unregisterFunctionHandler() { mScriptHandler = {}; }

    void registerMessage(int typeId);
    void removeMessage(int typeId);
    void registerPacket(int opcode);
    void removePacket(int opcode);
    /// While registered, the page hears the answers of all dialogs. Leaving the page does not end this.
    void registerLibOS();
    void removeLibOS();

    /// As `PacketManager::sendPakcet`.
    void sendPakcet(int opcode, const char* data, int length, bool needWait = true);

    ScriptLayoutContainer* searchChildByTag(int tag) const;
    ScriptLayoutContainer* searchParentByTag(int tag) const;

    /// The page's own copy of the last game message, until the next one arrives.
    GameMessage* getMessage() const { return mMessage.get(); }
    int getSendPacketOpcode() const { return mSendPacketOpcode; }
    int getMessageboxTag() const { return mMessageboxTag; }
    const char* getInputboxContent() const { return mInputboxContent.c_str(); }
    const std::string& getCurAnimationDoneName() const { return mCurAnimationDoneName; }

    PageType getPageType() const override { return PageType::Script; }
    void load() override { sendEvent("luaLoad"); }
    void unload() override;

    void Enter(MainFrame* /*frame*/) override { sendEvent("luaEnter"); }
    void Execute(MainFrame* /*frame*/) override { sendEvent("luaExecute"); }
    void Exit(MainFrame* frame) override;

    void onMenuItemAction(const std::string& selector, engine::MenuItem& /*sender*/) override { sendEvent(selector); }
    void onAnimationDone(const std::string& timeline) override;
    void onReceiveMassage(const GameMessage* message) override;
    using ScriptPacketReceiver::onReceivePacket;
    void onReceivePacket(int opcode, const ProtocolMessage* message, const std::string& body) override;
    void onInputboxEnter(const std::string& text) override;
    void onMessageboxEnter(int tag) override;

private:
    void sendEvent(std::string_view name) override;
    void removeRegistrations();

    const std::string mScriptName;
    engine::LuaHandler mScriptHandler;
    engine::Ref<GameMessage> mMessage;
    int mSendPacketOpcode = 0;
    int mMessageboxTag = 0;
    std::string mInputboxContent;
    std::string mCurAnimationDoneName;
};

/// Makes the page of a Lua module and registers it under the module's name. Always true.
bool registerScriptPage(const std::string& name);
