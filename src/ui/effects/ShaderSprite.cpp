/*
 * Draws a sprite through a shader program for which subclasses supply the file, the uniforms and
 * the blending. Giving it a texture builds the program and looks up the uniform locations, which
 * later draws rely on. A draw that lacks the program, the texture or another input falls back to
 * the plain sprite.
 */
#include "ui/effects/ShaderSprite.h"

#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"

using namespace engine;

std::optional<std::string> ShaderSprite::readShader(const char* path) {
    auto source = FileUtils::instance().getFileData(path);
    if (!source) engine::log("%s: cannot be read", path);
    return source;
}

std::optional<std::string> ShaderSprite::vertexSource() const {
    return std::string(ShaderProgram::kPositionTextureColorVertex);
}

bool ShaderSprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!Sprite::initWithTexture(texture, rect)) return false;
    initProgram();
    return true;
}

void ShaderSprite::initProgram() {
    const char* fragmentFile = getShaderFile();
    const auto fragment = readShader(fragmentFile);
    const auto vertex = vertexSource();

    // A failed rebuild also drops the former program, so the sprite then draws plainly.
    mProgram = fragment && vertex ? ShaderProgram::build(fragmentFile, *vertex, *fragment) : nullptr;
    // Locations belong to one built program, so they are looked up again after each build.
    if (mProgram) initUniforms(*mProgram);
}

void ShaderSprite::draw() {
    if (!mProgram || !getTexture() || !hasShaderInputs()) {
        Sprite::draw();
        return;
    }
    // What is queued must not see these uniforms and samplers, nor this quad those of a later draw.
    Renderer& renderer = Renderer::instance();
    renderer.flush();
    // Uniforms are set on the program in use, so this has to come before setUniforms.
    mProgram->use();
    setUniforms(*mProgram);
    renderer.draw({getTexture(), shaderBlend(), mProgram.get()}, tintedQuad());
    renderer.flush();
}

SpriteShader::SpriteShader() {
    NotificationCenter::instance().addObserver(*this, kEventComeToForeground, [this] { listenBackToForeground(); });
}

void SpriteShader::listenBackToForeground() {
    // Without a texture the sprite draws plainly anyway, and initWithTexture will build the
    // program later.
    if (getTexture()) initProgram();
}
