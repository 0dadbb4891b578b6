#pragma once

#include <string>

#include "layout/LayoutNode.h"

/// What every screen of the game is made of: a loaded layout, translated, whose clicks go in turn to the message bus,
/// to the script function named after the file and the selector, to `onMenuItemAction` and to the listener. A script
/// function that answers non-zero ends the click there.
class LayoutContainer : public LayoutNode {
public:
    class LayoutContainerListener : public engine::Trackable {
    public:
        virtual ~LayoutContainerListener() = default;

        /// `tag` is the one given to `setListener`.
        virtual void onMenuItemAction(const std::string& /*selector*/, engine::MenuItem& /*sender*/, int /*tag*/) {}
        virtual void onAnimationDone(const std::string& /*timeline*/) {}
    };

    /// Says whether clicks count now. Without one they always do.
    using ClickGate = bool (*)();
    static void setClickGate(ClickGate gate);

    static LayoutContainer* create();

    explicit LayoutContainer(LayoutContainerListener* listener = nullptr, int tag = 0);

    /// Forgets the listener and the file name.
    virtual bool init();
    void setListener(LayoutContainerListener* listener, int tag = 0);

    /// Does nothing while a layout is loaded, unless forced. A file that cannot be read is reported in a toast.
    void loadVlayFile(const std::string& file, bool force = false);
    /// Forgets the listener too.
    void unload() override;

    /// A timeline that the layout lacks is reported in a box and counts as ended at once, so that nobody waits for it.
    void runAnimation(const std::string& name);
    /// Tints every member.
    void setAllChildColor(uint8_t red, uint8_t green, uint8_t blue);
    /// Builds the rich text of every TrueType label at or under `node` whose text is markup.
    static void updateRichTextNode(engine::Node* node);
    std::string dumpInfo() const { return describe("LYTContainer"); }

    virtual void onMenuItemAction(const std::string& /*selector*/, engine::MenuItem& /*sender*/) {}
    virtual void onAnimationDone(const std::string& /*timeline*/) {}

protected:
    virtual void reportLoadFailure(const std::string& file);

private:
    void handleClick(const std::string& selector, engine::MenuItem& sender) override;
    void handleTimelineEnd(const std::string& name) override;
    bool scriptTakesClick(const std::string& selector);

    engine::Weak<LayoutContainerListener> mListener;
    int mListenerTag;
    std::string mFileName;
};
