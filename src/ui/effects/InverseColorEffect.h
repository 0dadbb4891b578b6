#pragma once

#include "engine/scene/Sprite.h"

class InverseColorEffect {
public:
    /// A negative of the node, as large as its content, drawn from where it lies when anchored at `anchor`. The node
    /// keeps the filter, switched off. Null for a node without a size.
    static engine::Sprite* generateInverseColorSpriteByNode(engine::Node* node, engine::Point anchor);
};
