/*
 * Blurs a node by taking a snapshot of it and redrawing that through a blur shader, once for each
 * direction asked for. The device's quality picks the shader file and, in createBlurSprite, the
 * passes. The result is a plain sprite of the last snapshot, so the shader does not run again when
 * it is shown.
 */
#include "ui/effects/BlurSprite.h"

#include "ui/effects/DeviceCfgMgr.h"
#include "ui/effects/Snapshot.h"

using namespace engine;

namespace {

constexpr float kPixelsBetweenSamples = 2.5f;

Sprite* blurred(Node* node, Size size, std::initializer_list<Point> passes) {
    Snapshot picture = snapshotAtOrigin(node, size);
    for (const Point dir : passes) {
        // The direction must be set before the next snapshot, because drawing the pass is what
        // reads it. A null snapshot gives a null pass and so another null, down to the return.
        auto* pass = spriteOf<BlurSprite>(picture);
        if (pass) pass->setDir(dir);
        picture = snapshotAtOrigin(pass, size);
    }
    return spriteOf(picture);
}

}  // namespace

const char* BlurSprite::getShaderFile() const {
    switch (DeviceCfgMgr::getInstance()->getDeviceBlurType()) {
        case BlurQuality::High: return "shader/blursprite_h.fsha";
        case BlurQuality::Middle: return "shader/blursprite_m.fsha";
        default: return "shader/blursprite_l.fsha";
    }
}

void BlurSprite::initUniforms(const ShaderProgram& program) {
    mRadiusLocation = program.uniformLocation("radius");
    mDirLocation = program.uniformLocation("dir");
}

void BlurSprite::setUniforms(const ShaderProgram& program) const {
    const Size size = getTexture()->getContentSize();
    // The radius is a share of the texture's side: 2.5 / 250 = 0.01 for a width of 250. A
    // direction with a positive x, the diagonal included, is measured on the width.
    program.setUniform(mRadiusLocation, kPixelsBetweenSamples / (mDir.x > 0 ? size.width : size.height));
    program.setUniform(mDirLocation, mDir.x, mDir.y);
}

Sprite* BlurSpriteMgr::createBlurSprite(Node* node, Size size) {
    switch (DeviceCfgMgr::getInstance()->getDeviceBlurType()) {
        case BlurQuality::High: return createHighBlur(node, size);
        case BlurQuality::Middle: return createMiddleBlur(node, size);
        default: return createLowBlur(node, size);
    }
}

Sprite* BlurSpriteMgr::createLowBlur(Node* node, Size size) { return blurred(node, size, {{1, 1}}); }

Sprite* BlurSpriteMgr::createMiddleBlur(Node* node, Size size) { return blurred(node, size, {{1, 0}, {0, 1}}); }
