/*
 * Sets up layers at the size of the design resolution, and fills coloured ones with a single quad
 * that follows their current size.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/View.h"

namespace engine {

Layer* Layer::create() { return engine::create<Layer>(); }

Layer::Layer() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    // Virtual calls do not reach derived classes during construction, so the base version is named
    // outright.
    Node::setContentSize(View::instance().getDesignResolutionSize());
}

LayerColor* LayerColor::create(Color4B color) { return create(color, View::instance().getDesignResolutionSize()); }

LayerColor* LayerColor::create(Color4B color, Size size) {
    LayerColor* layer = engine::create<LayerColor>();
    layer->setColor({color.r, color.g, color.b});
    // Alpha is kept as the node's opacity, so later opacity changes and inherited tints act on the
    // fill.
    layer->setOpacity(color.a);
    layer->setContentSize(size);
    return layer;
}

void LayerColor::draw() { Renderer::instance().draw({}, Quad::over({{0, 0}, getContentSize()}, {}, displayedColor())); }

}  // namespace engine
