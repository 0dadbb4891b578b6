/*
 * Stores each line as a ready quad in the node's own coordinates, so drawing only hands the list
 * to the renderer.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {

DrawNode* DrawNode::create() { return engine::create<DrawNode>(); }

void DrawNode::drawSegment(Point from, Point to, float radius, Color4F color) {
    // From (0, 0) to (10, 0) with radius 1 the quad spans (-1, -1) to (11, 1). Equal ends give
    // angle 0, hence a square.
    const float angle = std::atan2(to.y - from.y, to.x - from.x);
    const Point along = Point{std::cos(angle), std::sin(angle)} * radius;
    const Point across{-along.y, along.x};
    const auto corner = [&](Point point) { return Vertex{point.x, point.y, 0, premultiplied(color)}; };
    mSegments.push_back({corner(from - along - across), corner(to + along - across), corner(from - along + across),
                         corner(to + along + across)});
}

void DrawNode::draw() { Renderer::instance().draw({}, mSegments); }

}  // namespace engine
