/*
 * Takes a picture of a node while a colour-inverting filter is switched on.
 */
#include "ui/effects/InverseColorEffect.h"

#include "engine/effects/InverseColorFilter.h"
#include "ui/effects/Snapshot.h"

using namespace engine;

Sprite* InverseColorEffect::generateInverseColorSpriteByNode(Node* node, Point anchor) {
    if (!node) return nullptr;
    const auto filter = makeRef<InverseColorFilter>();
    node->setFilter(filter.get());
    const Point ownAnchor = node->getAnchorPoint();

    // The filter and the borrowed anchor last for the snapshot only. Both are undone before its
    // result is looked at, so a null snapshot leaves the node no different.
    filter->setActive(true);
    node->setAnchorPoint(anchor);
    const Snapshot negative = snapshotInPlace(node, node->getContentSize());
    node->setAnchorPoint(ownAnchor);
    filter->setActive(false);
    return spriteOf(negative);
}
