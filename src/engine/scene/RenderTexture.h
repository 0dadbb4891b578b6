#pragma once

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace engine {

class Node;
struct Surface;

/// A texture that nodes can be drawn into; transparent at first. As usual in OpenGL its bottom row comes first, so a
/// sprite that shows it has to be flipped vertically.
class RenderTexture : public Object {
public:
    /// Fractions of a pixel are dropped. Null when nothing is left, or more than the GPU takes.
    static Ref<RenderTexture> withSize(Size size);

    explicit RenderTexture(Ref<Texture2D> texture);

    /// Draws the node where its own position, scale and rotation put it, a pixel to a point, over what is there.
    void draw(Node& node);
    /// The same, with `area` of the node's parent's coordinates stretched over the whole texture.
    void draw(Node& node, const Rect& area);

    /// For a Renderer::SurfaceScope, to draw into the texture by hand.
    Surface surfaceOf(const Rect& area) const;

    Texture2D* getTexture() const { return mTexture.get(); }
    /// An upright copy.
    Image toImage() const;
    bool saveToFile(const std::string& path, ImageFormat format) const;

private:
    Ref<Texture2D> mTexture;
    GlObject mFramebuffer = GlObject::framebuffer();
};

}  // namespace engine
