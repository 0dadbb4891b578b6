/*
 * Moves a band across a target frame by frame and draws it through a shader that also gets the
 * target's picture. Nothing is drawn until setTarget has supplied that picture, along with the
 * size and start point that passes are measured by. When a pass reaches its end, the star
 * flickers, and once enough frames have gone by the next pass begins.
 */
#include "ui/effects/LightSweepSprite.h"

#include <cstdlib>
#include <ctime>

#include "engine/actions/Actions.h"
#include "ui/effects/Snapshot.h"

using namespace engine;

namespace {

constexpr int kLeastPassFrames = 120;
constexpr int kExtraPassFrames = 90;

/// The sprite's looks in its own coordinates, which are the ones that a sweep moves in.
Ref<Texture2D> shapeOf(Sprite& target) {
    const Point scale{target.getScaleX(), target.getScaleY()};
    // At scale 2 the target would overrun a picture of its content size, so it is drawn at 1 and
    // gets its own scales back afterwards.
    target.setScale(1);
    const Snapshot snapshot = snapshotAtOrigin(&target, target.getContentSize());
    target.setScaleX(scale.x);
    target.setScaleY(scale.y);
    return snapshot ? Texture2D::fromImage(snapshot->toImage()) : nullptr;
}

}  // namespace

LightSweepSprite* LightSweepSprite::create(const std::string& path) {
    const auto sweep = makeRef<LightSweepSprite>();
    return sweep->initWithFile(path) ? autoreleased(sweep) : nullptr;
}

// The scheduled call is the last member declared, so it is created after all that `update` uses
// and destroyed before it.
LightSweepSprite::LightSweepSprite(float speed, float acceleration)
    : mSpeed(speed),
      mStartSpeed(speed),
      mAcceleration(acceleration),
      mRestartAfter(kLeastPassFrames),
      mEveryFrame(Scheduler::instance().everyFrame([this](float seconds) { update(seconds); })) {}

LightSweepSprite::~LightSweepSprite() {
    // The star is added to the target and not to the sweep, so it has to be taken off separately.
    if (mStar) mStar->removeFromParent();
}

void LightSweepSprite::setTarget(Sprite* target) {
    if (!target) return;
    mTarget = target;
    mTargetSize = target->getContentSize();
    // While no picture is loaded the width is 0 and passes start at x = 0. With one loaded they
    // start further left, with the band still outside the target.
    mStartPoint = {getAnchorPointInPoints().x - getContentSize().width, mTargetSize.height / 2};
    mTargetTexture = shapeOf(*target);
}

void LightSweepSprite::setStarSprite(const std::string& path) { mStar = Sprite::create(path); }

void LightSweepSprite::setStarTimes(float growSeconds, float shrinkSeconds) {
    mStarGrowTime = growSeconds;
    mStarShrinkTime = shrinkSeconds;
}

Point LightSweepSprite::getStarRandPos() const {
    if (mStarPositions.empty()) return {mTargetSize.width / 2, mTargetSize.height};
    srand48(std::time(nullptr));
    return mStarPositions[lrand48() % mStarPositions.size()];
}

void LightSweepSprite::update(float /*seconds*/) {
    ++mFrameCount;
    // The speed grows before the step, so with the defaults a pass opens with steps of 7.7 and 8.4
    // points.
    mSpeed += mAcceleration;
    setPositionX(getPositionX() + mSpeed);
    if (getPositionX() < mStartPoint.x + mTargetSize.width) return;

    // Being visible marks a pass whose star has not flickered yet. Without that check the flicker
    // would start over in each frame until the restart.
    if (mStar && isVisible()) {
        setVisible(false);
        flickerStar();
    }
    // The count includes the pass itself, and a pass that takes longer is still finished first.
    // The count starts at -90, so the first restart comes after 210 frames at the earliest.
    if (mFrameCount >= mRestartAfter) restart();
}

void LightSweepSprite::flickerStar() {
    using namespace actions;
    // The reference is weak, so the target may be gone by now.
    if (!mTarget) return;
    mTarget->addChild(mStar.get());
    mStar->setPosition(getStarRandPos());
    mStar->setScale(0);
    mStar->stopAllActions();  // Flickers would pile up on a target that is not on screen.
    mStar->runAction(
        sequence({scaleTo(mStarGrowTime, 1), scaleTo(mStarShrinkTime, 0), callWithNode(onStarFlickerEnd)}));
}

void LightSweepSprite::restart() {
    setPosition(mStartPoint);
    setVisible(true);
    mSpeed = mStartSpeed;
    mFrameCount = 0;
    // Gives 120 to 209 frames, so that passes do not follow in a fixed rhythm.
    mRestartAfter = kLeastPassFrames + static_cast<int>(lrand48() % kExtraPassFrames);
}

void LightSweepSprite::draw() {
    // setUniforms dereferences this texture. Without it the sweep shows nothing at all, not even
    // the plain band.
    if (mTargetTexture) ShaderSprite::draw();
}

void LightSweepSprite::initUniforms(const ShaderProgram& program) {
    mTargetTextureLocation = program.uniformLocation("GL_Texture1");
    mPosLocation = program.uniformLocation("pos");
    mTexSizeLocation = program.uniformLocation("texSize");
    mTargetSizeLocation = program.uniformLocation("targetSize");
}

void LightSweepSprite::setUniforms(const ShaderProgram& program) const {
    program.setSampler(mTargetTextureLocation, 1, *mTargetTexture);
    // Where the band's left edge is, counted from the start point: at x = 60, with a start of 0
    // and a band 40 wide anchored in its middle, this is 40.
    program.setUniform(mPosLocation, getPositionX() - mStartPoint.x - getAnchorPointInPoints().x);
    program.setUniform(mTexSizeLocation, getContentSize().width, getContentSize().height);
    program.setUniform(mTargetSizeLocation, mTargetSize.width, mTargetSize.height);
}
