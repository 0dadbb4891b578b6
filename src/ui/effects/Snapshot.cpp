/*
 * Draws a node into a new render texture, either as it lies or moved to the origin just for the
 * drawing.
 */
#include "ui/effects/Snapshot.h"

using namespace engine;

Snapshot snapshotInPlace(Node* node, Size size) {
    Snapshot snapshot = node ? RenderTexture::withSize(size) : nullptr;
    if (snapshot) snapshot->draw(*node);
    return snapshot;
}

Snapshot snapshotAtOrigin(Node* node, Size size) {
    if (!node) return nullptr;
    const Point anchor = node->getAnchorPoint();
    const Point position = node->getPosition();
    const float rotation = node->getRotation();
    node->setAnchorPoint({});
    node->setPosition({});
    node->setRotation(0);

    // The scale is left as it is, so a node at scale 2 is drawn twice as large into the same size.
    Snapshot snapshot = snapshotInPlace(node, size);

    node->setAnchorPoint(anchor);
    node->setPosition(position);
    node->setRotation(rotation);
    return snapshot;
}
