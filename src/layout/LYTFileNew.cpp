/*
 * Loads a piece of layout by file name and passes its clicks and timeline ends to a listener, then
 * up the chain of parents. Clicks go up at once, while ends wait in a queue that a frame call
 * empties one at a time. The listener and the parent are held weakly, so neither is kept alive by
 * the node. The file name has to be set before `load`.
 */
#include "layout/LYTFileNew.h"

#include "engine/layout/TimelineManager.h"

using engine::Ref;

LYTFileNew* LYTFileNew::create() { return engine::create<LYTFileNew>(); }

bool LYTFileNew::init() {
    unregisterFunctionHandler();
    setListener(nullptr);
    mParentLayout = nullptr;
    mFileName.clear();
    dropEnds();
    unload();
    return true;
}

void LYTFileNew::load(bool force) {
    if (getLoaded()) {
        if (!force) return;
        unload();
    }
    if (!mFileName.empty()) mRoot = addLayout(mFileName);
}

void LYTFileNew::unload() {
    mRoot = nullptr;
    LayoutNode::unload();
}

void LYTFileNew::setListener(LYTFileListener* listener, int tag) {
    mListener = listener;
    mListenerTag = tag;
}

void LYTFileNew::setParentLYTFileNode(LYTFileNew* parent) {
    // Clicks and ends climb the parents by recursion, so a circle would never end. Passing the
    // node itself is refused as well.
    for (const LYTFileNew* above = parent; above; above = above->getParentLYTFileNode()) {
        if (above == this) return;
    }
    mParentLayout = parent;
}

void LYTFileNew::adoptNested(LYTFileNew& nested) {
    nested.setParentLYTFileNode(this);
    // The nested node gets the listener as it stands now, with tag 0. A listener set later still
    // hears the nested node's clicks through the parent.
    nested.setListener(getListener());
}

void LYTFileNew::runAnimation(const std::string& name) {
    if (timelines()) timelines()->run(name);
}

void LYTFileNew::cleanup() {
    dropEnds();
    LayoutNode::cleanup();
}

void LYTFileNew::onMenuItemAction(const std::string& selector, engine::MenuItem& sender) {
    if (mListener) mListener->onMenuItemAction(selector, sender, mListenerTag);
    if (const Ref<LYTFileNew> parent = getParentLYTFileNode()) parent->onMenuItemAction(selector, sender);
}

void LYTFileNew::onAnimationDone(const std::string& timeline) {
    if (mListener) mListener->onAnimationDone(timeline, *this);
    if (const Ref<LYTFileNew> parent = getParentLYTFileNode()) parent->onAnimationDone(timeline);
}

void LYTFileNew::handleClick(const std::string& selector, engine::MenuItem& sender) {
    onMenuItemAction(selector, sender);
}

void LYTFileNew::handleTimelineEnd(const std::string& name) {
    mCompleted.push_back(name);
    // One frame call serves the whole queue, however many ends are waiting.
    if (!mReporting) mReporting = engine::Scheduler::instance().everyFrame([this](float) { reportOldestEnd(); });
}

void LYTFileNew::reportOldestEnd() {
    // The listener may release the node while it is being told.
    const Ref<LYTFileNew> keepAlive(this);
    // The name stays at the front during the report, so `getCompletedAnimationName` still answers
    // with it inside the handler.
    onAnimationDone(getCompletedAnimationName());
    // The listener may have had the node cleaned up.
    if (!mCompleted.empty()) mCompleted.pop_front();
    if (mCompleted.empty()) mReporting.cancel();
}

void LYTFileNew::dropEnds() {
    mCompleted.clear();
    mReporting.cancel();
}
