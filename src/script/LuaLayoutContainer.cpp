/*
 * Ties a layout file to the Lua script beside it and passes events on to the functions registered
 * for them. `create` leads to `init`, which loads the layout and then lets `run` execute the
 * script. The script file receives no argument, so `currentContainer` is set before each call into
 * Lua and the script finds its page through `lualink`.
 */
#include "script/LuaLayoutContainer.h"

#include "engine/base/Log.h"
#include "engine/lua/LuaEngine.h"
#include "script/TagSearch.h"

namespace {

engine::Weak<LuaLayoutContainer> currentContainer;

}  // namespace

LuaLayoutContainer* LuaLayoutContainer::create(const std::string& layoutFile, int tag) {
    const auto container = engine::makeRef<LuaLayoutContainer>(layoutFile);
    container->setTag(tag);
    return container->init() ? engine::autoreleased(container) : nullptr;
}

LuaLayoutContainer* LuaLayoutContainer::lualink() { return currentContainer.get(); }

bool LuaLayoutContainer::init() {
    if (mLayoutFile.empty()) return false;
    loadVlayFile(mLayoutFile);
    run();
    return true;
}

void LuaLayoutContainer::run() {
    engine::LuaEngine* lua = engine::LuaEngine::current();
    if (!lua || mLayoutFile.empty()) return;
    currentContainer = this;
    // Swaps the extension: "ui/Shop.x" runs "ui/Shop.lua". Without a dot, `rfind` gives `npos`,
    // `substr` takes the whole name and ".lua" is appended.
    lua->executeScriptFile(mLayoutFile.substr(0, mLayoutFile.rfind('.')) + ".lua");
}

void LuaLayoutContainer::registerFunctionHandler(const std::string& selector, engine::LuaHandler handler) {
    // A selector seen for the first time gets an empty slot here, so nothing is logged for it.
    engine::LuaHandler& slot = mSelectorHandlers[selector];
    if (slot) engine::log("replace %s handler from %d to %d", selector.c_str(), slot.reference(), handler.reference());
    slot = std::move(handler);
}

LuaLayoutContainer* LuaLayoutContainer::searchChildByTag(int tag) const {
    return descendantWithTag<LuaLayoutContainer>(*this, tag);
}

LuaLayoutContainer* LuaLayoutContainer::searchParentByTag(int tag) const {
    return ancestorWithTag<LuaLayoutContainer>(*this, tag);
}

void LuaLayoutContainer::unload() {
    // The script may drop the last other reference in its "unload" function, and the base class
    // still has to unload after that.
    const engine::Ref<LuaLayoutContainer> keepAlive(this);
    send(Event::Unload, "unload");
    CustomPage::unload();
}

void LuaLayoutContainer::onMenuItemAction(const std::string& selector, engine::MenuItem& /*sender*/) {
    const auto entry = mSelectorHandlers.find(selector);
    if (entry == mSelectorHandlers.end()) return;
    currentContainer = this;
    entry->second.sendEvent(selector, this, "LuaLayoutContainer");
}

void LuaLayoutContainer::send(Event event, const char* name) {
    const auto entry = mEventHandlers.find(event);
    if (entry == mEventHandlers.end()) return;
    currentContainer = this;
    entry->second.sendEvent(name);
}
