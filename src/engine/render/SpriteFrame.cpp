/*
 * Works out which texture coordinates show a part of a picture upright, even if it is stored
 * turned, and wraps whole textures or parts of them as frames.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

Quad FrameGeometry::quadOf(const Texture2D& texture, const Rect& part, const Rect& bounds, Color4B color) const {
    const Size whole = texture.getContentSize();
    Quad quad = Quad::over(bounds, part, color);
    for (Vertex* corner : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
        // Until here u and v hold pixels of the upright picture. One of 30 x 20 is stored 20 wide
        // and 30 high: its top left (0, 0) lies at (20, 0), its bottom right (30, 20) at (0, 30).
        const Point stored = rotated ? Point{rect.size.height - corner->v, corner->u} : Point{corner->u, corner->v};
        corner->u = (rect.origin.x + stored.x) / whole.width;
        corner->v = (rect.origin.y + stored.y) / whole.height;
    }
    return quad;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    return create<SpriteFrame>(*texture, FrameGeometry::plain(rect));
}

}  // namespace engine
