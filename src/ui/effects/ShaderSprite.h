#pragma once

#include <optional>
#include <string>

#include "engine/render/ShaderProgram.h"
#include "engine/scene/Sprite.h"

/// A sprite drawn through a fragment shader file of the game's, with uniforms of its own. When the shader is missing
/// or does not compile, the log says why and the sprite draws plainly. It cannot show a palette texture.
class ShaderSprite : public engine::Sprite {
public:
    /// Builds the program as well.
    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect) override;

    /// Reads and builds the shaders anew.
    void initProgram();

    void draw() override;

protected:
    /// Nothing, after a log line, when the file is missing.
    static std::optional<std::string> readShader(const char* path);

    virtual const char* getShaderFile() const = 0;
    /// The engine's own vertex shader, unless overridden.
    virtual std::optional<std::string> vertexSource() const;
    /// Looks up the locations of the sprite's uniforms.
    virtual void initUniforms(const engine::ShaderProgram& program) = 0;
    /// Called before each draw, with the program in use.
    virtual void setUniforms(const engine::ShaderProgram& program) const = 0;
    /// False while the shader lacks an input; the sprite then draws plainly.
    virtual bool hasShaderInputs() const { return true; }
    /// The blending that the shader's result is made for.
    virtual engine::BlendFunc shaderBlend() const { return engine::kBlendStraightAlpha; }

private:
    engine::Ref<engine::ShaderProgram> mProgram;
};

/// A shader sprite that builds its program again whenever the application comes back to the foreground.
class SpriteShader : public ShaderSprite {
public:
    SpriteShader();

    void listenBackToForeground();
};
