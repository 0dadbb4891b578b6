#pragma once

#include "ui/effects/ShaderSprite.h"

/// Shows its picture in grey.
class GraySprite : public ShaderSprite {
private:
    const char* getShaderFile() const override { return "shader/graysprite.sha"; }
    void initUniforms(const engine::ShaderProgram& program) override;
    void setUniforms(const engine::ShaderProgram& program) const override;

    int mGrayLocation = -1;
};

class GraySpriteMgr {
public:
    /// A grey copy of the node as it now lies in the first `size` of its parent, placed to cover that area.
    static GraySprite* createGrayMask(engine::Node* node, engine::Size size);
};
