/*
 * Maintains the scene tree: ownership, drawing order, inherited tint, and entering and leaving a
 * running scene. Parents hold counted references to children, while children point back with a
 * plain pointer that has to be cleared whenever they part. Entering, leaving and cleanup run
 * overridable code that may change the tree, so the methods hold references, walk copies and check
 * the parent again afterwards. The child list stays sorted by z order, which insertion and drawing
 * both rely on.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NodeFilter.h"

#include <algorithm>

namespace engine {
namespace {

/// Calls `function` for each child that `parent` has now and still has when its turn comes.
template <class Function>
void forEachChild(const Node& parent, Function function) {
    // The copy keeps the children alive and the loop valid while the function adds or removes
    // some.
    const std::vector<Ref<Node>> children = parent.getChildren();
    for (const Ref<Node>& child : children) {
        if (child->getParent() == &parent) function(*child);
    }
}

// 255 leaves the other factor unchanged; 128 with 128 gives 64, as the division rounds down.
uint8_t product(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }

}  // namespace

Node* Node::create() { return engine::create<Node>(); }

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    // A child may outlive its parent when someone else holds it, and must not keep a dangling
    // pointer.
    for (const Ref<Node>& child : mChildren) child->mParent = nullptr;
}

void Node::addChild(Node* child) { addChild(child, child ? child->mZOrder : 0); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->mTag : kNoTag); }

void Node::addChild(Node* child, int zOrder, int tag) {
    // Taking an ancestor, or the node itself, would close a ring of owning references and make
    // walks up the parents endless.
    if (!child || isWithin(*child)) {
        log("A node cannot take null or one of its ancestors as a child");
        return;
    }
    // The former parent may hold the last reference, so removal could otherwise destroy the child.
    const Ref<Node> held(child);
    // No cleanup here: a move between parents keeps the child's actions and updates.
    child->removeFromParent(false);
    if (child->mParent) return;  // Leaving the scene ran code that has given it another parent.
    child->mParent = this;
    child->mZOrder = zOrder;
    child->mTag = tag;
    insertByZOrder(held);
    // Entered last, so that its callbacks find the child already listed, with its parent, z order
    // and tag set.
    if (mRunning) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->mParent != this) return;
    const Ref<Node> held(child);
    // The child leaves while still attached, so its exit code can still reach the parent.
    if (child->mRunning) child->onExit();
    if (cleanup) child->cleanup();
    if (child->mParent != this) return;  // Those callbacks have moved it already.
    eraseChild(child);
    child->mParent = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeAllChildren(bool cleanup) {
    const std::vector<Ref<Node>> children = mChildren;
    // Goes from the last child to the first on a copy. A child that a callback has moved elsewhere
    // is passed over by removeChild.
    std::for_each(children.rbegin(), children.rend(), [&](const auto& child) { removeChild(child.get(), cleanup); });
}

void Node::removeFromParent(bool cleanup) {
    if (mParent) mParent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (const Ref<Node>& child : mChildren) {
        if (child->mTag == tag) return child.get();
    }
    return nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (mParent && mParent->isWithin(ancestor));
}

void Node::setZOrder(int zOrder) {
    // Setting the same value must not move the node in front of its equals, as reinserting it
    // would.
    if (zOrder == mZOrder) return;
    mZOrder = zOrder;
    if (!mParent) return;
    const Ref<Node> held(this);
    mParent->eraseChild(this);
    mParent->insertByZOrder(held);
}

void Node::insertByZOrder(const Ref<Node>& child) {
    const auto isBehind = [](const Ref<Node>& a, const Ref<Node>& b) { return a->mZOrder < b->mZOrder; };
    // The upper bound lies behind all equal entries: adding z order 0 to -1, 0, 0, 2 puts the
    // child just before the 2.
    mChildren.insert(std::upper_bound(mChildren.begin(), mChildren.end(), child, isBehind), child);
}

void Node::eraseChild(const Node* child) {
    const auto isChild = [&](const Ref<Node>& candidate) { return candidate.get() == child; };
    // The child must be in the list. The base of a reverse iterator lies one past its element,
    // hence the step back. Searching from the end suits removal in reverse order.
    mChildren.erase(std::prev(std::find_if(mChildren.rbegin(), mChildren.rend(), isChild).base()));
}

Color4B Node::displayedColor() const {
    Color4B color{mColor.r, mColor.g, mColor.b, mOpacity};
    // Stops at the first ancestor that does not tint its children, even if one further up does.
    // With opacity 128 under a tinting parent of opacity 128, alpha becomes 64.
    for (const Node* above = mParent; above && above->mTintsChildren; above = above->mParent) {
        color = {product(color.r, above->mColor.r), product(color.g, above->mColor.g),
                 product(color.b, above->mColor.b), product(color.a, above->mOpacity)};
    }
    // Done once, after all the products; premultiplying earlier would apply opacity to the colour
    // more than once.
    return premultiplied(color);
}

void Node::setFilter(NodeFilter* filter) { mFilter = filter; }

void Node::visit() {
    if (!mVisible) return;
    const Renderer::TransformScope scope(nodeToParentTransform());
    if (mFilter && mFilter->isActive()) {
        mFilter->apply([this] { drawTree(); });
    } else {
        drawTree();
    }
}

void Node::drawTree() {
    size_t next = 0;
    while (next < mChildren.size() && mChildren[next]->mZOrder < 0) mChildren[next++]->visit();
    draw();
    while (next < mChildren.size()) mChildren[next++]->visit();
}

void Node::onEnter() {
    // Set before the children are visited, so a child added by a callback is entered by addChild
    // and then skipped below.
    mRunning = true;
    setPaused(false);
    forEachChild(*this, [&](Node& child) {
        // A child's callback may take this node out of the scene again; the remaining children
        // must then not enter.
        if (mRunning && !child.mRunning) child.onEnter();
    });
}

void Node::onExit() {
    mRunning = false;
    setPaused(true);
    forEachChild(*this, [](Node& child) {
        if (child.mRunning) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    forEachChild(*this, [](Node& child) { child.cleanup(); });
}

}  // namespace engine
