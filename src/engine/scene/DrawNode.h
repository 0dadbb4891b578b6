#pragma once

#include "engine/render/Quad.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// A node that shows lines of plain colour.
class DrawNode : public Node {
public:
    static DrawNode* create();

    /// Adds a line that reaches `radius` to each side and beyond each end.
    void drawSegment(Point from, Point to, float radius, Color4F color);
    void clear() { mSegments.clear(); }

    void draw() override;

private:
    std::vector<Quad> mSegments;
};

}  // namespace engine
