/*
 * Works out where a node lies in its parent and in the world. The setters store a value and drop
 * the cached matrix, which nodeToParentTransform() rebuilds when next asked. The world matrix is
 * not cached but multiplied up the parent chain, so a moved ancestor needs no word to its
 * descendants.
 */
#include "engine/scene/Node.h"

namespace engine {

void Node::setPosition(Point position) {
    mPosition = position;
    mTransform.reset();
}

void Node::setAnchorPoint(Point anchor) {
    mAnchorPoint = anchor;
    mTransform.reset();
}

Point Node::getAnchorPointInPoints() const {
    return {mAnchorPoint.x * mContentSize.width, mAnchorPoint.y * mContentSize.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    mIgnoresAnchor = ignore;
    mTransform.reset();
}

void Node::setContentSize(Size size) {
    mContentSize = size;
    mTransform.reset();
}

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScaleX(float scale) {
    mScaleX = scale;
    mTransform.reset();
}

void Node::setScaleY(float scale) {
    mScaleY = scale;
    mTransform.reset();
}

void Node::setRotation(float degrees) {
    mRotation = degrees;
    mTransform.reset();
}

const Transform& Node::nodeToParentTransform() const {
    if (!mTransform) {
        const Point anchor = getAnchorPointInPoints();
        // With the anchor ignored, an unscaled, unrotated node has its lower left corner at
        // mPosition; scaling and rotation still turn about the anchor.
        const Point pivot = mIgnoresAnchor ? mPosition + anchor : mPosition;
        // The right-hand factor applies first and brings the anchor to the origin, which the left
        // one then puts on the pivot. With a size of 100 by 50 and an anchor of {0.5, 0.5}, local
        // {50, 25} lands there.
        mTransform =
            Transform::placing(pivot, mRotation, mScaleX, mScaleY) * Transform{1, 0, 0, 1, -anchor.x, -anchor.y};
    }
    return *mTransform;
}

Transform Node::nodeToWorldTransform() const {
    return mParent ? mParent->nodeToWorldTransform() * nodeToParentTransform() : nodeToParentTransform();
}

Point Node::convertToWorldSpace(Point local) const { return nodeToWorldTransform().apply(local); }

Point Node::convertToNodeSpace(Point world) const {
    const auto worldToNode = nodeToWorldTransform().inverted();
    // A node scaled to zero has no inverse; the origin stands in for the answer, and
    // containsWorldPoint() says no.
    return worldToNode ? worldToNode->apply(world) : Point{};
}

Rect Node::boundingBox() const { return nodeToParentTransform().apply(Rect{{0, 0}, mContentSize}); }

bool Node::containsWorldPoint(Point world) const {
    const auto worldToNode = nodeToWorldTransform().inverted();
    return worldToNode && Rect{{0, 0}, mContentSize}.containsPoint(worldToNode->apply(world));
}

}  // namespace engine
