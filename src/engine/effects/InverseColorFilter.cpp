/*
 * Draws a node into a texture the size of the current surface, then draws that texture back
 * through a shader that inverts its colours. The renderer's surface and transform are changed by
 * scopes, which put them back at their end.
 */
#include "engine/effects/InverseColorFilter.h"

#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"

namespace engine {
namespace {

// Colours are premultiplied, so the inverse is taken from alpha and not from 1: half transparent
// white, 0.5 in all four channels, becomes 0, 0, 0, 0.5.
constexpr std::string_view kFragment = R"(
    precision mediump float;
    uniform sampler2D GL_Texture0;
    varying highp vec2 v_texCoord;

    void main() {
        vec4 color = texture2D(GL_Texture0, v_texCoord);
        gl_FragColor = vec4(color.a - color.rgb, color.a);
    }
)";

// The height of -1 runs the texture's second coordinate from 1 to 0.
constexpr Rect kWholeTextureFlipped{{0, 1}, {1, -1}};

}  // namespace

InverseColorFilter::InverseColorFilter()
    : mProgram(ShaderProgram::build("inverse colour", ShaderProgram::kPositionTextureColorVertex, kFragment)) {}

void InverseColorFilter::apply(const std::function<void()>& drawNode) {
    Renderer& renderer = Renderer::instance();
    const Surface surface = renderer.surface();
    const Transform placement = renderer.transform();
    const auto unplacement = placement.inverted();
    const auto copy = RenderTexture::withSize({static_cast<float>(surface.width), static_cast<float>(surface.height)});
    if (!copy || !unplacement) return;
    {
        const Renderer::SurfaceScope offScreen(copy->surfaceOf(surface.area));
        const Renderer::TransformScope placed(placement);
        drawNode();
    }
    // This cancels the node's placement, as the quad is given in the surface's own area.
    const Renderer::TransformScope unplaced(*unplacement);
    renderer.draw({copy->getTexture(), kBlendNormal, mProgram.get()},
                  Quad::over(surface.area, kWholeTextureFlipped, {}));
}

}  // namespace engine
