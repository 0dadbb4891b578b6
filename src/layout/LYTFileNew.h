#pragma once

#include <deque>
#include <string>

#include "engine/lua/LuaHandler.h"
#include "layout/LayoutNode.h"

class LYTFileListener : public engine::Trackable {
public:
    virtual ~LYTFileListener() = default;

    /// `tag` is the one given to `setListener`.
    virtual void onMenuItemAction(const std::string& /*selector*/, engine::MenuItem& /*sender*/, int /*tag*/) {}
    virtual void onAnimationDone(const std::string& /*timeline*/, LYTFileNew& /*node*/) {}
};

/// A reusable piece of layout, on its own or nested in another. Its clicks and timeline ends go to its listener and
/// then up to the `LYTFileNew` it is nested in; the message bus, the scripts and the click gate play no part.
class LYTFileNew : public LayoutNode {
public:
    static LYTFileNew* create();

    /// Makes the node as new.
    bool init();

    const std::string& getLYTFileName() const { return mFileName; }
    void setLYTFileName(const std::string& file) { mFileName = file; }
    /// Does nothing while a layout is loaded, unless forced. A file that cannot be read leaves the node empty.
    void load(bool force = false);
    void unload() override;
    /// The root of the loaded layout, or null.
    engine::Node* getLYTFileNode() const { return mRoot.get(); }

    LYTFileListener* getListener() const { return mListener.get(); }
    void setListener(LYTFileListener* listener, int tag = 0);
    LYTFileNew* getParentLYTFileNode() const { return mParentLayout.get(); }
    /// Refuses a node that would send clicks round in a circle.
    void setParentLYTFileNode(LYTFileNew* parent);

    /// An unknown name is ignored. Ends are reported from the next frame on, one a frame.
    void runAnimation(const std::string& name);
    /// The oldest end that has not been fully reported, or "".
    std::string getCompletedAnimationName() const { return mCompleted.empty() ? "" : mCompleted.front(); }

    /// Keeps a script's function for the script; the node never calls it.
    void registerFunctionHandler(engine::LuaHandler handler) { mScriptHandler = std::move(handler); }
    void unregisterFunctionHandler() { mScriptHandler = {}; }

    std::string dumpInfo() const { return describe("LYTFileNew"); }

    /// Drops the ends that are still to be reported.
    void cleanup() override;

    virtual void onMenuItemAction(const std::string& selector, engine::MenuItem& sender);
    virtual void onAnimationDone(const std::string& timeline);

private:
    void handleClick(const std::string& selector, engine::MenuItem& sender) override;
    void handleTimelineEnd(const std::string& name) override;
    void adoptNested(LYTFileNew& nested) override;
    void reportOldestEnd();
    void dropEnds();

    std::string mFileName;
    engine::Weak<engine::Node> mRoot;
    engine::Weak<LYTFileListener> mListener;
    int mListenerTag = 0;
    engine::Weak<LYTFileNew> mParentLayout;
    engine::LuaHandler mScriptHandler;
    std::deque<std::string> mCompleted;
    engine::ScheduledCall mReporting;
};
