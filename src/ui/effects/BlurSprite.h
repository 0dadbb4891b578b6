#pragma once

#include "ui/effects/ShaderSprite.h"

/// Shows its picture blurred along one direction, as finely as the device allows.
class BlurSprite : public ShaderSprite {
public:
    void setDir(engine::Point dir) { mDir = dir; }

private:
    const char* getShaderFile() const override;
    static const char* getVertShaderFile() { return "shader/blursprite.vsha"; }
    std::optional<std::string> vertexSource() const override { return readShader(getVertShaderFile()); }
    void initUniforms(const engine::ShaderProgram& program) override;
    void setUniforms(const engine::ShaderProgram& program) const override;

    int mRadiusLocation = -1;
    int mDirLocation = -1;
    engine::Point mDir;
};

/// Makes blurred snapshots of a node, upright and of the given size; null for a size of 0.
class BlurSpriteMgr {
public:
    /// In the quality that suits the device.
    static engine::Sprite* createBlurSprite(engine::Node* node, engine::Size size);

    /// One diagonal pass.
    static engine::Sprite* createLowBlur(engine::Node* node, engine::Size size);
    /// A pass across and a pass up. The two differ only in the shader, which the device decides.
    static engine::Sprite* createMiddleBlur(engine::Node* node, engine::Size size);
    static engine::Sprite* createHighBlur(engine::Node* node, engine::Size size) {
        return createMiddleBlur(node, size);
    }
};
