/*
 * Lets nodes draw into a texture through a framebuffer. Clearing, drawing and reading back each
 * happen inside a Renderer::SurfaceScope on what surfaceOf() describes, which directs the renderer
 * to the texture while the scope lives.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <GLES2/gl2.h>

namespace engine {

Ref<RenderTexture> RenderTexture::withSize(Size size) {
    // Tested before the casts, since a float outside int's range must not be converted. A side of
    // 0.5 is refused, 1.9 becomes 1, and NaN fails both comparisons.
    const auto sane = [](float side) { return side >= 1 && side <= Image::kMaxSide; };
    if (!sane(size.width) || !sane(size.height)) return nullptr;
    Ref<Texture2D> texture = Texture2D::blank(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture) return nullptr;
    return makeRef<RenderTexture>(std::move(texture));
}

RenderTexture::RenderTexture(Ref<Texture2D> texture) : mTexture(std::move(texture)) {
    const Renderer::SurfaceScope scope(surfaceOf(mTexture->getBounds()));
    // This acts on the framebuffer that is bound, so the scope has to be open. The framebuffer
    // remembers the attachment, and later scopes need not repeat it.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mTexture->glName(), 0);
    Renderer::instance().clear({0, 0, 0, 0});
}

void RenderTexture::draw(Node& node) { draw(node, mTexture->getBounds()); }

void RenderTexture::draw(Node& node, const Rect& area) {
    const Renderer::SurfaceScope scope(surfaceOf(area));
    node.visit();
}

Image RenderTexture::toImage() const {
    const Renderer::SurfaceScope scope(surfaceOf(mTexture->getBounds()));
    return Renderer::instance().readPixels();
}

bool RenderTexture::saveToFile(const std::string& path, ImageFormat format) const {
    return toImage().save(path, format);
}

Surface RenderTexture::surfaceOf(const Rect& area) const {
    return {mFramebuffer.name(), mTexture->getPixelsWide(), mTexture->getPixelsHigh(), area};
}

}  // namespace engine
