#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

/// A node that can take touches, one by one. It starts as large as the window, and is placed by its bottom left
/// corner. A plain layer with touch enabled takes every touch, wherever it falls, from all that is drawn behind it.
class Layer : public Node {
public:
    static Layer* create();

    Layer();

    bool isTouchEnabled() const { return mTouchEnabled; }
    virtual void setTouchEnabled(bool enabled) { mTouchEnabled = enabled; }

    /// Whether a touch that this layer claims is kept from the layers behind. On at first.
    bool swallowsTouches() const { return mSwallowsTouches; }
    void setSwallowsTouches(bool swallows) { mSwallowsTouches = swallows; }

    /// Whether the layer is offered even the touches that a layer within it has swallowed, so that it can take them
    /// over with TouchDispatcher::capture.
    virtual bool watchesChildTouches() const { return false; }

    /// Returns whether the layer claims the touch. A claimed touch ends with exactly one of ended and cancelled.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

private:
    bool mTouchEnabled = false;
    bool mSwallowsTouches = true;
};

/// A layer filled with its colour.
class LayerColor : public Layer {
public:
    /// As large as the window.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, Size size);

    void draw() override;
};

}  // namespace engine
