/*
 * Runs pages written as Lua modules and keeps them for reuse. `create` takes a pooled page that
 * nobody else refers to, or makes one, and `init` lets the module register the handler that
 * `sendEvent` calls from then on. Callbacks that bring a value store it in a member before they
 * send the event, since the script gets only the event's name and the page.
 */
#include "script/ScriptLayoutContainer.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/messages/MessageManager.h"
#include "engine/base/Immortal.h"
#include "engine/lua/LuaEngine.h"
#include "layout/LayoutManager.h"
#include "net/PacketManager.h"
#include "platform/libOS.h"
#include "script/TagSearch.h"

namespace {

using PageRef = engine::Ref<ScriptLayoutContainer>;

constexpr char kLuaType[] = "ScriptLayoutContainer";

/// Every page that `create` has made, by module, oldest first.
std::map<std::string, std::vector<PageRef>>& pagePool() {
    static engine::Immortal<std::map<std::string, std::vector<PageRef>>> pool;
    return *pool;
}

// Must be given the reference that lies in the pool: the pool's own counts as 1, and a copy would
// raise it to 2 and make a free page look used.
bool isFree(const PageRef& page) { return page->referenceCount() == 1; }

PageRef findFreePage(const std::string& scriptName) {
    const auto entry = pagePool().find(scriptName);
    if (entry == pagePool().end()) return nullptr;
    const auto page = std::find_if(entry->second.begin(), entry->second.end(), isFree);
    // The copy that is returned raises the count, so the page stops being free at once and a
    // nested `create` for the same module picks another.
    return page != entry->second.end() ? *page : nullptr;
}

}  // namespace

ScriptLayoutContainer* ScriptLayoutContainer::create(const std::string& scriptName, int tag) {
    // Held while its script starts, which may make or purge pages of this very module.
    if (const PageRef page = findFreePage(scriptName); page && page->init()) {
        page->setTag(tag);
        // When the local reference goes, the page counts as free again unless the script or the
        // caller has taken one of its own.
        return page.get();
    }
    ScriptLayoutContainer* page = createFromNew(scriptName, tag);
    // The page joins the pool after its script has started, so a nested `create` cannot pick a
    // page that is half set up. A failed page leaves no entry.
    if (page) pagePool()[scriptName].emplace_back(page);
    return page;
}

ScriptLayoutContainer* ScriptLayoutContainer::createFromNew(const std::string& scriptName, int tag) {
    const auto page = engine::makeRef<ScriptLayoutContainer>(scriptName);
    page->setTag(tag);
    return page->init() ? engine::autoreleased(page) : nullptr;
}

void ScriptLayoutContainer::purgeCachedData() {
    for (auto& [scriptName, pages] : pagePool()) {
        // The module's entry stays in the map even when its list becomes empty; `findFreePage`
        // then finds no page and returns null.
        pages.erase(std::remove_if(pages.begin(), pages.end(), isFree), pages.end());
    }
}

bool ScriptLayoutContainer::init() {
    if (!CustomPage::init()) return false;
    // A reused page still carries the handler and message of its former use. Clearing them before
    // the module runs keeps old functions from receiving events if the new start fails.
    unregisterFunctionHandler();
    mMessage = nullptr;
    if (mScriptName.empty()) return false;

    if (engine::LuaEngine* lua = engine::LuaEngine::current()) {
        lua->requireModule(mScriptName);
        // For a module "Shop" this calls `luaCreat_Shop`, which the line above has to have
        // defined.
        lua->executeGlobalFunctionByName("luaCreat_" + mScriptName, this, kLuaType);
    }
    sendEvent("luaInit");
    return true;
}

void ScriptLayoutContainer::registerMessage(int typeId) {
    MessageManager::Get()->regisiterMessageHandler(typeId, this);
}

void ScriptLayoutContainer::removeMessage(int typeId) { MessageManager::Get()->removeMessageHandler(typeId, this); }

void ScriptLayoutContainer::registerPacket(int opcode) { PacketManager::Get()->registerPacketHandler(opcode, this); }

void ScriptLayoutContainer::removePacket(int opcode) { PacketManager::Get()->removePacketHandler(opcode, this); }

void ScriptLayoutContainer::registerLibOS() { libOS::Get()->registerListener(this); }

void ScriptLayoutContainer::removeLibOS() { libOS::Get()->removeListener(this); }

void ScriptLayoutContainer::sendPakcet(int opcode, const char* data, int length, bool needWait) {
    // Stored before sending, so that a script told of a failure during the call already reads the
    // right opcode. The failure events themselves carry none.
    mSendPacketOpcode = opcode;
    PacketManager::Get()->sendPakcet(opcode, data, length, needWait);
}

ScriptLayoutContainer* ScriptLayoutContainer::searchChildByTag(int tag) const {
    return descendantWithTag<ScriptLayoutContainer>(*this, tag);
}

ScriptLayoutContainer* ScriptLayoutContainer::searchParentByTag(int tag) const {
    return ancestorWithTag<ScriptLayoutContainer>(*this, tag);
}

void ScriptLayoutContainer::unload() {
    // Spans all the steps below; the reference inside `sendEvent` ends with that call, before the
    // base class unloads.
    const PageRef keepAlive(this);
    removeRegistrations();
    sendEvent("luaUnLoad");
    CustomPage::unload();
}

void ScriptLayoutContainer::Exit(MainFrame* /*frame*/) {
    // The removal comes before the event, so a message or packet that the script registers in
    // "luaExit" stays registered.
    removeRegistrations();
    sendEvent("luaExit");
}

void ScriptLayoutContainer::onAnimationDone(const std::string& timeline) {
    mCurAnimationDoneName = timeline;
    sendEvent("luaOnAnimationDone");
}

void ScriptLayoutContainer::onReceiveMassage(const GameMessage* message) {
    // The script may read the message after this call has ended, so the page keeps a copy rather
    // than the sender's pointer.
    mMessage = message->clone();
    sendEvent("luaGameMessage");
}

void ScriptLayoutContainer::onReceivePacket(int opcode, const ProtocolMessage* /*message*/, const std::string& body) {
    onReceivePacket(opcode, body);
}

void ScriptLayoutContainer::onInputboxEnter(const std::string& text) {
    mInputboxContent = text;
    sendEvent("luaInputboxEnter");
}

void ScriptLayoutContainer::onMessageboxEnter(int tag) {
    mMessageboxTag = tag;
    sendEvent("luaMessageboxEnter");
}

void ScriptLayoutContainer::sendEvent(std::string_view name) {
    // The script may release the page while its handler is running, and that handler is a member
    // of the page.
    const PageRef keepAlive(this);
    mScriptHandler.sendEvent(name, this, kLuaType);
}

void ScriptLayoutContainer::removeRegistrations() {
    // The last pages are left while the application is being taken apart.
    if (MessageManager* messages = MessageManager::Existing()) messages->removeMessageHandler(this);
    if (PacketManager* packets = PacketManager::Existing()) packets->removePacketHandler(this);
}

bool registerScriptPage(const std::string& name) {
    // A page that cannot be made is left unregistered, and the result is still true.
    if (ScriptLayoutContainer* page = ScriptLayoutContainer::create(name))
        LayoutManager::Get()->registerPage(name, page);
    return true;
}
