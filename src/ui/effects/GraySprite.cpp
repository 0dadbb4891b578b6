/*
 * Takes a snapshot of a node and shows it through a shader that gets one fixed uniform.
 */
#include "ui/effects/GraySprite.h"

#include "ui/effects/Snapshot.h"

using namespace engine;

void GraySprite::initUniforms(const ShaderProgram& program) { mGrayLocation = program.uniformLocation("grayColor"); }

void GraySprite::setUniforms(const ShaderProgram& program) const { program.setUniform(mGrayLocation, 0.4f); }

GraySprite* GraySpriteMgr::createGrayMask(Node* node, Size size) {
    auto* mask = spriteOf<GraySprite>(snapshotInPlace(node, size));
    // Half the size, (50, 20) for 100 by 40, is the middle of the area that the snapshot took.
    if (mask) mask->setPosition(centreOf(size));
    return mask;
}
