#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/Image.h"
#include "engine/render/Quad.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Transform.h"

#include <optional>
#include <vector>

namespace engine {

/// What quads are drawn with. Quads in a row with equal materials cost one draw call.
struct Material {
    Texture2D* texture = nullptr;  ///< None draws the vertex colours alone.
    BlendFunc blend = kBlendNormal;
    ShaderProgram* program = nullptr;  ///< None multiplies the texture by the vertex colours.
};

/// Pixels to draw into, and the area of the plane that fills them.
struct Surface {
    unsigned framebuffer = 0;
    int width = 0;
    int height = 0;
    Rect area;
};

/// Collects the quads that nodes draw into as few OpenGL calls as their order allows. Made on first use, which needs
/// a current GL context.
class Renderer {
public:
    class SurfaceScope;
    class TransformScope;
    class ClipScope;

    static Renderer& instance();

    Renderer();

    /// Queues quads given in the coordinates of the node being drawn.
    void draw(const Material& material, const Quad* quads, size_t count);
    void draw(const Material& material, const Quad& quad) { draw(material, &quad, 1); }
    void draw(const Material& material, const std::vector<Quad>& quads) { draw(material, quads.data(), quads.size()); }

    /// Draws what is queued. Needed only before a change of GL state or uniforms that it must not see.
    void flush();

    /// Fills the current surface.
    void clear(Color4F color);
    /// A copy of the current surface.
    Image readPixels();

    void setDepthTest(bool enabled);
    /// The program that palette textures are drawn with. Beside the indices it gets the colours as the sampler
    /// `GL_Texture1` and the size in pixels as `texSize`.
    void setPaletteProgram(Ref<ShaderProgram> program);

    const Surface& surface() const { return mTarget.surface; }
    /// From the coordinates of the node being drawn to those of the surface's area.
    const Transform& transform() const { return mTransform; }
    /// All draw calls so far.
    size_t drawCalls() const { return mDrawCalls; }

private:
    /// The part of the state that takes a flush to change.
    struct Target {
        Surface surface;
        std::optional<Rect> clip;
    };

    void setTarget(const Target& target);
    void batchFor(const Material& material);
    ShaderProgram* ordinaryProgramFor(const Texture2D& texture) const;

    GlObject mVertexBuffer = GlObject::buffer();
    GlObject mIndexBuffer = GlObject::buffer();
    Ref<ShaderProgram> mPlainProgram;
    Ref<Texture2D> mWhite;
    Ref<ShaderProgram> mPaletteProgram;
    int mPaletteLocation = -1;
    int mTextureSizeLocation = -1;

    Target mTarget;
    Transform mTransform;

    std::vector<Quad> mQuads;
    Ref<Texture2D> mTexture;
    Ref<ShaderProgram> mProgram;
    BlendFunc mBlend;
    size_t mDrawCalls = 0;
};

/// While it lives, drawing is placed by `local` within the coordinates that held before.
class Renderer::TransformScope {
public:
    explicit TransformScope(const Transform& local) : mOuter(mCurrent) { mCurrent = mOuter * local; }
    TransformScope(const TransformScope&) = delete;
    ~TransformScope() { mCurrent = mOuter; }

private:
    Transform& mCurrent = instance().mTransform;
    Transform mOuter;
};

/// While it lives, drawing shows only inside `rect`, given in the current coordinates. Clips nest.
class Renderer::ClipScope {
public:
    explicit ClipScope(const Rect& rect);
    ClipScope(const ClipScope&) = delete;
    ~ClipScope();

private:
    Target mOuter;
};

/// While it lives, drawing goes to `surface`, free of the outer transform and clip. Outside of any, drawing is dropped.
class Renderer::SurfaceScope {
public:
    explicit SurfaceScope(const Surface& surface);
    SurfaceScope(const SurfaceScope&) = delete;
    ~SurfaceScope();

private:
    Target mOuter;
    Transform mOuterTransform;
};

}  // namespace engine
