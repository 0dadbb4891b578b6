#pragma once

#include <map>
#include <string>

#include "core/StateMachine.h"
#include "engine/lua/LuaHandler.h"
#include "layout/BasePage.h"

class MainFrame;

/// A simpler kind of script page than `ScriptLayoutContainer`, for native code to set up: it loads one layout file,
/// runs the Lua file of the same name, and has a Lua function for each of its events and selectors.
class LuaLayoutContainer : public CustomPage, public State<MainFrame> {
public:
    enum class Event { Enter = 0, Execute = 1, Exit = 2, Load = 3, Unload = 4 };

    /// Null for an empty file name.
    static LuaLayoutContainer* create(const std::string& layoutFile, int tag = 0);
    /// The container that called into Lua last, so that its script can find it; null once that is gone.
    static LuaLayoutContainer* lualink();

    explicit LuaLayoutContainer(std::string layoutFile) : mLayoutFile(std::move(layoutFile)) {}

    /// Loads the layout and runs the script, whatever becomes of either.
    bool init() override;
    /// Runs the script again.
    void run();

    /// The function is given the event's name alone: "enter", "execute", "exit", "load" or "unload".
    void registerScriptHandler(Event event, engine::LuaHandler handler) { mEventHandlers[event] = std::move(handler); }
    void unregisterScriptTapHandler(Event event) { mEventHandlers.erase(event); }
    /// The function is given the selector and the container.
    void registerFunctionHandler(const std::string& selector, engine::LuaHandler handler);
    void unregisterFunctionHandler(const std::string& selector) { mSelectorHandlers.erase(selector); }

    LuaLayoutContainer* searchChildByTag(int tag) const;
    LuaLayoutContainer* searchParentByTag(int tag) const;

    PageType getPageType() const override { return PageType::Script; }
    void load() override { send(Event::Load, "load"); }
    void unload() override;
    void Enter(MainFrame* /*frame*/) override { send(Event::Enter, "enter"); }
    void Execute(MainFrame* /*frame*/) override { send(Event::Execute, "execute"); }
    void Exit(MainFrame* /*frame*/) override { send(Event::Exit, "exit"); }
    void onMenuItemAction(const std::string& selector, engine::MenuItem& sender) override;

private:
    void send(Event event, const char* name);

    const std::string mLayoutFile;
    std::map<std::string, engine::LuaHandler> mSelectorHandlers;
    std::map<Event, engine::LuaHandler> mEventHandlers;
};
