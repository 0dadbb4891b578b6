/*
 * Streaks a picture away from a point, in one of two ways. The node version returns a sprite that
 * runs the shader at each draw, so its point can still be moved. The texture version runs the
 * shader once into a snapshot and returns a plain sprite of that.
 */
#include "ui/effects/RadialBlur.h"

#include "engine/base/Log.h"
#include "engine/scene/View.h"
#include "ui/effects/Snapshot.h"
#include "ui/effects/Stopwatch.h"

using namespace engine;

RadialBlurSprite* RadialBlurSprite::create() {
    auto* sprite = engine::create<RadialBlurSprite>();
    // initWithTexture would build the program too, but a picture given in another way would be
    // drawn plainly without this.
    sprite->initProgram();
    return sprite;
}

void RadialBlurSprite::initUniforms(const ShaderProgram& program) {
    mSelectPosLocation = program.uniformLocation("selectPos");
}

void RadialBlurSprite::setUniforms(const ShaderProgram& program) const {
    program.setUniform(mSelectPosLocation, mSelectPos.x, mSelectPos.y);
}

RadialBlurSprite* RadialBlurEffect::generateRadialEffectByNode(Node* source, Node* centre) {
    // The parent is needed below to convert the centre's position.
    if (!source || !centre || !centre->getParent()) return nullptr;
    auto* sprite = spriteOf<RadialBlurSprite>(snapshotInPlace(source, source->getContentSize()));
    if (!sprite) return nullptr;

    // The centre's position counts from its parent's anchor point.
    const Node& parent = *centre->getParent();
    const Point world = parent.convertToWorldSpace(centre->getPosition() + parent.getAnchorPointInPoints());
    const Size design = View::instance().getDesignResolutionSize();
    // The source fills the screen, so a share of the design size is also a texture coordinate: x =
    // 240 of 960 gives 0.25.
    sprite->setTouchTextPos(world.x / design.width, world.y / design.height);
    return sprite;
}

Sprite* RadialBlurEffect::generateRadialSpriteByTex(Texture2D* texture) {
    if (!texture) return nullptr;
    const auto radial = makeRef<RadialBlurSprite>();
    radial->initWithTexture(texture, texture->getBounds());

    const Stopwatch stopwatch;
    // The shader runs here, around the point's default place in the middle, and `radial` is not
    // needed afterwards.
    const Snapshot baked = snapshotAtOrigin(radial.get(), texture->getContentSize());
    engine::log("generate texture use time:%d", stopwatch.ticks());
    return spriteOf(baked);
}
