/*
 * Forwards the events of a list item to its Lua handler, and lets the item own itself until it is
 * handed over.
 */
#include "layout/ScriptContentBase.h"

ScriptContentBase* ScriptContentBase::create() { return engine::create<ScriptContentBase>(); }

ScriptContentBase* ScriptContentBase::create(const std::string& file, int tag) {
    ScriptContentBase* item = create();
    item->loadVlayFile(file);
    item->setTag(tag);
    item->mSelf = item;
    return item;
}

void ScriptContentBase::refreshItemView(ReViSvItemData* entry) {
    mEntry = entry;
    send("luaRefreshItemView");
}

engine::Ref<engine::Node> ScriptContentBase::handOverNode() {
    // Taken before `mSelf` is cleared, which may have been the last reference.
    engine::Ref<engine::Node> node = this;
    mSelf = nullptr;
    return node;
}

void ScriptContentBase::send(const std::string& event) {
    const engine::Ref<ScriptContentBase> keepAlive(this);
    mScriptHandler.sendEvent(event, this, "ScriptContentBase");
}
