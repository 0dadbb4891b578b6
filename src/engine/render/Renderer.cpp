/*
 * Turns the quads that are drawn into few OpenGL calls. draw moves each quad into surface
 * coordinates on the CPU and queues it; batchFor closes the batch when texture, program or
 * blending change; flush uploads the queue and draws it. Whatever alters OpenGL state, such as the
 * target, the clip or the depth test, flushes first, so that queued quads are drawn under the
 * state they were queued in. The scopes save the outer state and put it back when they end, so
 * they have to end in reverse order.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Immortal.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

/// Enough for a full screen, yet small enough to stay in the processor's cache on its way to the driver.
constexpr size_t kBatchCapacity = 1024;
// Corners count in the order of Quad's members: 0 bottom left, 1 bottom right, 2 top left, 3 top
// right. The two triangles share the edge from 1 to 2 and turn the same way.
constexpr GLushort kQuadTriangles[] = {0, 1, 2, 3, 2, 1};
constexpr Color4B kOpaqueWhite{255, 255, 255, 255};

// Nothing assigns GL_Texture0 a unit: a sampler starts at unit 0 after linking, and that is where
// flush binds the texture.
constexpr std::string_view kPlainFragment = R"(
    precision mediump float;
    uniform sampler2D GL_Texture0;
    varying vec4 v_color;
    varying highp vec2 v_texCoord;

    void main() { gl_FragColor = v_color * texture2D(GL_Texture0, v_texCoord); }
)";

// Quad number 2 gets 8, 9, 10, 11, 10, 9. The highest index is 4 * 1023 + 3 = 4095, well within
// the 16 bits of a GLushort, which a larger batch capacity must respect too.
void uploadQuadIndices() {
    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < kBatchCapacity; ++quad) {
        for (GLushort corner : kQuadTriangles) indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    const auto size = static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, size, indices.data(), GL_STATIC_DRAW);
}

void describeAttribute(GLuint attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0, while floats
    // pass as they are. The call also ties the attribute to the buffer bound to GL_ARRAY_BUFFER at
    // this moment.
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr): GL's way
}

/// Maps `from` onto `to`.
Transform mapping(const Rect& from, const Rect& to) {
    // Neither side of `from` may be zero. An area from 0 to 200 mapped onto -1 to 1 gets the scale
    // 2 / 200 = 0.01 and the shift -1, so 50 lands at -0.5.
    const float scaleX = to.size.width / from.size.width;
    const float scaleY = to.size.height / from.size.height;
    return {scaleX, 0, 0, scaleY, to.origin.x - from.origin.x * scaleX, to.origin.y - from.origin.y * scaleY};
}

// Rectangles that do not meet give a size of zero, not a negative one, which glScissor would
// refuse, leaving the former box in force. For 0 to 10 and 20 to 30 the width is max(0, 10 - 20) =
// 0.
Rect intersection(const Rect& a, const Rect& b) {
    const Point origin{std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())};
    return {origin,
            {std::max(0.0f, std::min(a.maxX(), b.maxX()) - origin.x),
             std::max(0.0f, std::min(a.maxY(), b.maxY()) - origin.y)}};
}

void applyScissor(const Surface& surface, const Rect& clip) {
    const Rect whole{{0, 0}, {static_cast<float>(surface.width), static_cast<float>(surface.height)}};
    const Rect pixels = mapping(surface.area, whole).apply(clip);
    // The edges are rounded, not the size, so neighbouring clips neither overlap nor leave a gap.
    // Edges at 10.4 and 20.6 become 10 and 21, and a clip that begins at 20.6 begins at 21 as
    // well.
    const auto nearest = [](float value) { return static_cast<GLint>(std::lround(value)); };
    const GLint left = nearest(pixels.minX());
    const GLint bottom = nearest(pixels.minY());
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, nearest(pixels.maxX()) - left, nearest(pixels.maxY()) - bottom);
}

// Take a source alpha of 0.5 over an opaque pixel, with one minus the source's alpha as
// destination factor. Weighed by itself it would leave 0.5 * 0.5 + 0.5 = 0.75; with One it stays
// at 0.5 + 0.5 = 1.
void applyBlend(BlendFunc blend) {
    // Weighing the source's alpha by itself would leave holes in what is drawn into a texture.
    const BlendFactor alphaSource = blend.source == BlendFactor::SourceAlpha ? BlendFactor::One : blend.source;
    const auto destination = static_cast<GLenum>(blend.destination);
    glBlendFuncSeparate(static_cast<GLenum>(blend.source), destination, static_cast<GLenum>(alphaSource), destination);
}

}  // namespace

Renderer& Renderer::instance() {
    static Immortal<Renderer> renderer;
    return *renderer;
}

Renderer::Renderer()
    : mPlainProgram(ShaderProgram::build("plain", ShaderProgram::kPositionTextureColorVertex, kPlainFragment)),
      mWhite(makeRef<Texture2D>(1, 1, &kOpaqueWhite)) {
    mQuads.reserve(kBatchCapacity);

    // Nothing else uses buffers or attributes, so they are set up once.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer.name());
    uploadQuadIndices();
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer.name());
    // The vertex buffer must be bound by now. flush later replaces the contents of this same
    // buffer, so these descriptions keep holding for each batch.
    describeAttribute(ShaderProgram::Position, 3, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(ShaderProgram::Color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(ShaderProgram::TexCoord, 2, GL_FLOAT, offsetof(Vertex, u));

    glEnable(GL_BLEND);
    // Quads at equal depth still cover the ones drawn before them, which the default GL_LESS would
    // prevent.
    glDepthFunc(GL_LEQUAL);
}

void Renderer::draw(const Material& material, const Quad* quads, size_t count) {
    if (mTarget.surface.width == 0) return;
    for (size_t i = 0; i < count; ++i) {
        // The material cannot change within one call, so it is checked for the first quad and then
        // only when the queue is full. With an empty queue, 1500 quads draw one batch of 1024 and
        // leave 476 waiting.
        if (i == 0 || mQuads.size() == kBatchCapacity) batchFor(material);
        // The transform is applied now because it may differ by the time of the flush. This is why
        // a TransformScope needs no flush.
        mQuads.emplace_back(quads[i]).transform(mTransform);
    }
}

void Renderer::batchFor(const Material& material) {
    // The defaults are filled in before comparing, so a material without a texture can share a
    // batch with another of its kind.
    Texture2D* texture = material.texture ? material.texture : mWhite.get();
    ShaderProgram* program = material.program ? material.program : ordinaryProgramFor(*texture);
    const bool same = texture == mTexture.get() && program == mProgram.get() && material.blend == mBlend;
    if (same && mQuads.size() < kBatchCapacity) return;

    // Must come before the assignments, since flush draws the old batch with the old texture,
    // program and blending.
    flush();
    mTexture = texture;
    mProgram = program;
    mBlend = material.blend;
}

ShaderProgram* Renderer::ordinaryProgramFor(const Texture2D& texture) const {
    return texture.getPalette() && mPaletteProgram ? mPaletteProgram.get() : mPlainProgram.get();
}

void Renderer::setPaletteProgram(Ref<ShaderProgram> program) {
    // Queued quads may still need the old palette program together with its uniform locations,
    // which are about to be replaced. `program` must not be null.
    flush();
    mPaletteLocation = program->uniformLocation("GL_Texture1");
    mTextureSizeLocation = program->uniformLocation("texSize");
    mPaletteProgram = std::move(program);
}

void Renderer::flush() {
    if (mQuads.empty()) return;
    // Uniforms go to the current program, so this comes before they are set.
    mProgram->use();
    mProgram->setProjection(mapping(mTarget.surface.area, {{-1, -1}, {2, 2}}));
    if (mProgram == mPaletteProgram) {
        const Size size = mTexture->getContentSize();
        mProgram->setSampler(mPaletteLocation, 1, *mTexture->getPalette());
        mProgram->setUniform(mTextureSizeLocation, size.width, size.height);
    }
    // Bound anew for each batch, because creating or writing a texture also binds it to unit 0.
    mTexture->bind(0);
    applyBlend(mBlend);
    // Fresh storage each time lets the driver go on reading the previous batch without making this
    // one wait.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mQuads.size() * sizeof(Quad)), mQuads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mQuads.size() * std::size(kQuadTriangles)), GL_UNSIGNED_SHORT,
                   nullptr);
    ++mDrawCalls;
    // Lets the driver start on a crowded frame, rather than hoard all of it until its end.
    if (mQuads.size() == kBatchCapacity) glFlush();

    mQuads.clear();
    // Texture and program are set exactly while quads are queued. Emptying them keeps no texture
    // alive between batches and makes the next batchFor choose afresh.
    mTexture = nullptr;
    mProgram = nullptr;
}

void Renderer::clear(Color4F color) {
    flush();
    // glClear keeps to the scissor box, so inside a ClipScope only the clipped part is filled.
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Image Renderer::readPixels() {
    flush();
    Image image(mTarget.surface.width, mTarget.surface.height);
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // OpenGL delivers the bottom row first.
    image.flipVertically();
    return image;
}

void Renderer::setDepthTest(bool enabled) {
    flush();
    (enabled ? glEnable : glDisable)(GL_DEPTH_TEST);
}

void Renderer::setTarget(const Target& target) {
    // Must run before mTarget changes, as flush takes its projection from the old surface's area.
    flush();
    mTarget = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target.surface.framebuffer);
    glViewport(0, 0, target.surface.width, target.surface.height);
    if (target.clip && target.surface.width > 0) {
        applyScissor(target.surface, *target.clip);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

Renderer::ClipScope::ClipScope(const Rect& rect) : mOuter(instance().mTarget) {
    // Clips are kept in the surface's coordinates, so nested ones can be intersected even when
    // their transforms differ. An outer clip from 0 to 100 and an inner one from 80 to 150 leave
    // 80 to 100.
    const Rect placed = instance().mTransform.apply(rect);
    instance().setTarget({mOuter.surface, intersection(placed, mOuter.clip.value_or(mOuter.surface.area))});
}

Renderer::ClipScope::~ClipScope() { instance().setTarget(mOuter); }

Renderer::SurfaceScope::SurfaceScope(const Surface& surface)
    : mOuter(instance().mTarget), mOuterTransform(std::exchange(instance().mTransform, {})) {
    instance().setTarget({surface, std::nullopt});
}

Renderer::SurfaceScope::~SurfaceScope() {
    instance().setTarget(mOuter);
    instance().mTransform = mOuterTransform;
}

}  // namespace engine
