#pragma once

#include "ui/effects/ShaderSprite.h"

/// Shows its picture combined with a second one, the cover; without a cover, the picture alone.
class CoverSprite : public ShaderSprite {
public:
    using ShaderSprite::initWithTexture;
    /// False, with nothing changed, without a base texture.
    bool initWithTexture(engine::Texture2D* base, engine::Texture2D* cover, const engine::Rect& rect);

private:
    const char* getShaderFile() const override { return "shader/coversprite.sha"; }
    void initUniforms(const engine::ShaderProgram& program) override;
    void setUniforms(const engine::ShaderProgram& program) const override;
    bool hasShaderInputs() const override { return mCover != nullptr; }

    int mCoverLocation = -1;
    engine::Ref<engine::Texture2D> mCover;
};
