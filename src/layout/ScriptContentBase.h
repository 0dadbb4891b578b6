#pragma once

#include <string>

#include "engine/lua/LuaHandler.h"
#include "layout/LayoutContainer.h"
#include "layout/ReViSvItem.h"

/// A list item whose behaviour is a Lua function, which gets the name of each event and the item.
class ScriptContentBase : public LayoutContainer, public ReViSvItemNodeFacade {
public:
    /// An item without a layout.
    static ScriptContentBase* create();
    /// An item with its layout loaded. Scripts cannot hold it, so it holds itself until a recycling list takes it.
    static ScriptContentBase* create(const std::string& file, int tag = 0);

    void registerFunctionHandler(engine::LuaHandler handler) { mScriptHandler = std::move(handler); }
    void unregisterFunctionHandler() { mScriptHandler = {}; }

    /// The entry that the item was last asked to show; null once that is gone.
    ReViSvItemData* getItemDate() const { return mEntry.get(); }

    void initItemView() override { send("luaInitItemView"); }
    void refreshItemView(ReViSvItemData* entry) override;
    engine::Ref<engine::Node> handOverNode() override;

    void onMenuItemAction(const std::string& selector, engine::MenuItem& /*sender*/) override { send(selector); }
    void onAnimationDone(const std::string& /*timeline*/) override { send("luaOnAnimationDone"); }

private:
    void send(const std::string& event);

    engine::LuaHandler mScriptHandler;
    engine::Weak<ReViSvItemData> mEntry;
    engine::Ref<engine::Node> mSelf;
};
