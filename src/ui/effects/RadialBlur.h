#pragma once

#include "ui/effects/ShaderSprite.h"

/// Shows its picture streaked outward from one point.
class RadialBlurSprite : public ShaderSprite {
public:
    /// A sprite that shows nothing yet, and streaks whatever picture it is then given.
    static RadialBlurSprite* create();

    /// That point, in texture coordinates; the middle at first.
    void setTouchTextPos(float x, float y) { mSelectPos = {x, y}; }

private:
    const char* getShaderFile() const override { return "shader/radialBlur.sha"; }
    void initUniforms(const engine::ShaderProgram& program) override;
    void setUniforms(const engine::ShaderProgram& program) const override;
    engine::BlendFunc shaderBlend() const override { return getBlendFunc(); }

    int mSelectPosLocation = -1;
    engine::Point mSelectPos{0.5f, 0.5f};
};

/// Both give null when something is missing or has no size.
class RadialBlurEffect {
public:
    /// A snapshot of `source`, which fills the screen, streaked from where `centre` is.
    static RadialBlurSprite* generateRadialEffectByNode(engine::Node* source, engine::Node* centre);
    /// The texture streaked from its middle, once, into a plain sprite.
    static engine::Sprite* generateRadialSpriteByTex(engine::Texture2D* texture);
};
