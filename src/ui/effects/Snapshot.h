#pragma once

#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

/// The steps that the effects are made of. Each passes null on, so that a chain of them needs one check at its end.

using Snapshot = engine::Ref<engine::RenderTexture>;

/// The node as its parent shows it, on a transparent picture of `size`. Null without a node or for a size below 1.
Snapshot snapshotInPlace(engine::Node* node, engine::Size size);

/// Like snapshotInPlace, with the node unturned and its bottom left corner at the origin. It is put back afterwards.
Snapshot snapshotAtOrigin(engine::Node* node, engine::Size size);

/// A new sprite of that kind, in the autorelease pool, that shows the snapshot upright.
template <class Kind = engine::Sprite, class... Args>
Kind* spriteOf(const Snapshot& snapshot, Args&&... args) {
    if (!snapshot) return nullptr;
    Kind* sprite = engine::create<Kind>(std::forward<Args>(args)...);
    sprite->initWithTexture(snapshot->getTexture(), snapshot->getTexture()->getBounds());
    sprite->setFlipY(true);
    return sprite;
}

constexpr engine::Point centreOf(engine::Size size) { return {size.width / 2, size.height / 2}; }
