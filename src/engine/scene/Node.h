#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Transform.h"
#include "engine/scene/Scheduler.h"

#include <cstdint>
#include <vector>

namespace engine {

class Action;
class NodeFilter;

/// An element of the scene tree. It owns its children, places them in its own coordinates (points, y up, origin at
/// the bottom left of its content) and runs actions. A node can be made before there is a GL context.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create();

    Node();
    ~Node() override;

    // The tree

    /// Children are drawn by z order, equal ones in the order they came, negative ones behind this node. The short
    /// forms keep the child's z order and tag. A child is taken from its former parent; null and ancestors are refused.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);

    /// With `cleanup` the child's actions and updates end; without, they go on when it is back in a running scene.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return mParent; }
    /// In drawing order. Copy it to walk it while children may come and go.
    const std::vector<Ref<Node>>& getChildren() const { return mChildren; }
    size_t getChildrenCount() const { return mChildren.size(); }
    Node* getChildByTag(int tag) const;
    /// True for the node itself too.
    bool isWithin(const Node& ancestor) const;

    int getTag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }
    int getZOrder() const { return mZOrder; }
    void setZOrder(int zOrder);

    // Placement

    /// Where the anchor point lies in the parent.
    Point getPosition() const { return mPosition; }
    void setPosition(Point position);
    float getPositionX() const { return mPosition.x; }
    float getPositionY() const { return mPosition.y; }
    void setPositionX(float x) { setPosition({x, mPosition.y}); }
    void setPositionY(float y) { setPosition({mPosition.x, y}); }

    /// The point that the node is placed by and turns about, in fractions of its content size.
    Point getAnchorPoint() const { return mAnchorPoint; }
    void setAnchorPoint(Point anchor);
    Point getAnchorPointInPoints() const;
    /// When set, the position is that of the bottom left corner, and the anchor serves scaling and rotation only.
    void setIgnoreAnchorPointForPosition(bool ignore);

    virtual Size getContentSize() const { return mContentSize; }
    virtual void setContentSize(Size size);

    float getScale() const { return mScaleX; }
    float getScaleX() const { return mScaleX; }
    float getScaleY() const { return mScaleY; }
    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);

    /// Degrees, clockwise.
    float getRotation() const { return mRotation; }
    void setRotation(float degrees);

    const Transform& nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Point convertToWorldSpace(Point local) const;
    /// The origin when the node is scaled to nothing.
    Point convertToNodeSpace(Point world) const;
    /// The upright rectangle around the content, in the parent's coordinates.
    Rect boundingBox() const;
    bool containsWorldPoint(Point world) const;

    // Appearance

    bool isVisible() const { return mVisible; }
    void setVisible(bool visible) { mVisible = visible; }

    /// Colour and opacity tint what the node itself draws.
    Color3B getColor() const { return mColor; }
    void setColor(Color3B color) { mColor = color; }
    uint8_t getOpacity() const { return mOpacity; }
    void setOpacity(uint8_t opacity) { mOpacity = opacity; }
    /// Lets them tint the children as well, for a node that is made of its children.
    void setTintsChildren(bool tints) { mTintsChildren = tints; }
    /// The vertex colour to draw with: colour and opacity, those inherited included, premultiplied.
    Color4B displayedColor() const;

    /// Changes how the node and all under it look, while the filter is active.
    void setFilter(NodeFilter* filter);

    /// Draws the node and all under it, placed by its own transform.
    virtual void visit();
    /// Hands the node's own quads to the renderer.
    virtual void draw() {}

    /// Whether a touch there may reach the children. A node that clips them says no outside the clip.
    virtual bool passesTouchToChildren(Point /*world*/) const { return true; }

    // Time: actions and updates advance only while the node is in a running scene.

    /// Starts the action, again if it is already running here, and returns it.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t numberOfRunningActions() const { return mActions.size(); }

    /// Has update() called every frame; lower priorities first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// Holds this node's actions and updates until it is resumed or enters a scene again.
    void pauseSchedulerAndActions() { setPaused(true); }
    void resumeSchedulerAndActions() { setPaused(false); }

    // Lifecycle: overrides call the base.

    bool isRunning() const { return mRunning; }
    /// The node has become part of a running scene.
    virtual void onEnter();
    virtual void onExit();
    /// Ends the actions and updates of the node and all under it.
    virtual void cleanup();

protected:
    /// What visit() does once the node's transform is in force: the children behind, draw(), the other children.
    /// Override it to put a clip around them.
    virtual void drawTree();

private:
    void insertByZOrder(const Ref<Node>& child);
    void eraseChild(const Node* child);
    void stepActions(float seconds);
    void setPaused(bool paused);

    Node* mParent = nullptr;
    std::vector<Ref<Node>> mChildren;
    int mTag = kNoTag;
    int mZOrder = 0;

    Point mPosition;
    Point mAnchorPoint;
    Size mContentSize;
    float mScaleX = 1;
    float mScaleY = 1;
    float mRotation = 0;
    bool mIgnoresAnchor = false;
    mutable std::optional<Transform> mTransform;  ///< Worked out when first needed after a change.

    Color3B mColor = kWhite;
    uint8_t mOpacity = 255;
    Ref<NodeFilter> mFilter;
    bool mTintsChildren = false;
    bool mVisible = true;
    bool mRunning = false;
    bool mPaused = true;

    std::vector<Ref<Action>> mActions;
    std::vector<Ref<Action>> mSteppedActions;  ///< A member only to keep its memory from frame to frame.
    ScheduledCall mActionCall;
    ScheduledCall mUpdateCall;
};

}  // namespace engine
