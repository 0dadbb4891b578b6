#pragma once

#include <functional>

#include "core/Singleton.h"
#include "engine/base/Weak.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

/// Stock animations. A null node is ignored.
class AnimMgr : public Singleton<AnimMgr>, public engine::Trackable {
public:
    /// The tag of the actions of `scaleToShow` and `scaleToHide`, by which they can be cut short.
    static constexpr int kScaleTag = 100233;

    static AnimMgr* getInstance() { return Get(); }

    /// Pops the node in, overshooting a little.
    void scaleToShow(engine::Node* node, float startScale, float endScale, std::function<void()> onDone = nullptr);
    /// Pops the node out. It is back at `scale` when `onDone` is called, ready to be shown again.
    void scaleToHide(engine::Node* node, float scale, std::function<void()> onDone = nullptr);
    /// Blinks the node for ever, in place of its other actions.
    void fadeInAndOut(engine::Node* node, float seconds);

    /// Slides the children in from the right, one after the other, up to the first that is still sliding.
    void nodeMoveIn(engine::Node* node, bool firstToLast);
    /// The same for the view's content, last to first.
    void scrollViewMoveIn(engine::ScrollView* view);
};
