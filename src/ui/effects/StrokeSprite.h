#pragma once

#include "ui/effects/ShaderSprite.h"

/// A shader sprite whose one uniform is `strokeColor`.
class StrokeColorSprite : public ShaderSprite {
protected:
    void initUniforms(const engine::ShaderProgram& program) final;

    int mColorLocation = -1;
};

/// Shows its picture with a pink rim along the inside of its shape.
class StrokeSample : public StrokeColorSprite {
private:
    const char* getShaderFile() const override { return "shader/strokesample.sha"; }
    void setUniforms(const engine::ShaderProgram& program) const override;
};

/// Adds the shape of its picture, in magenta, to what is behind it: the stamp that outlines are made with.
class ColorSprite : public StrokeColorSprite {
private:
    const char* getShaderFile() const override { return "shader/strokesprite.sha"; }
    void setUniforms(const engine::ShaderProgram& program) const override;
    engine::BlendFunc shaderBlend() const override { return engine::kBlendAdditive; }
};

/// Shows the shape of its picture in one colour.
class StrokeChartlet : public StrokeColorSprite {
public:
    explicit StrokeChartlet(engine::Color3B color) : mStrokeColor(color) {}

private:
    const char* getShaderFile() const override { return "shader/strokechartlet.sha"; }
    void setUniforms(const engine::ShaderProgram& program) const override;

    engine::Color3B mStrokeColor;
};

/// Makes outlines, to be centred behind the sprite they are of. `type` picks the colour: 28002 is blue, 28003 green,
/// 28004 silver, 28005 orange and any other pink. Null for a sprite without a texture.
class StrokeSprite {
public:
    /// The shape of the sprite's whole texture, grown by 8 pixels on every side.
    static StrokeChartlet* createStroke(engine::Sprite* sprite, int type);
    /// The same for the middle of the texture that the sprite shows as 84 points square, scaled like the sprite.
    static StrokeChartlet* createInnerStroke(engine::Sprite* sprite, int type);
};
