#include "ui/effects/CoverSprite.h"

using namespace engine;

bool CoverSprite::initWithTexture(Texture2D* base, Texture2D* cover, const Rect& rect) {
    const Ref<Texture2D> held(cover);  // It may be the former base, and have no other owner.
    if (!initWithTexture(base, rect)) return false;
    mCover = held;
    return true;
}

void CoverSprite::initUniforms(const ShaderProgram& program) {
    mCoverLocation = program.uniformLocation("GL_Texture1");
}

void CoverSprite::setUniforms(const ShaderProgram& program) const { program.setSampler(mCoverLocation, 1, *mCover); }
