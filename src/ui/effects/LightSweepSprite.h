#pragma once

#include <vector>

#include "ui/effects/ShaderSprite.h"

/// A band of light that speeds across a target again and again, and shows only over the target's shape. With a star,
/// it hides between passes while the star flickers. It is meant to be the target's child, and moves from construction
/// on, on screen or not. Speeds are in points a frame.
class LightSweepSprite : public ShaderSprite {
public:
    /// Null when the picture of the band cannot be loaded.
    static LightSweepSprite* create(const std::string& path);

    /// The package's vertex shader for sweeps. The program is built with the engine's, which does the same.
    static const char* getVertShaderFile() { return "shader/lightsweep.vsha"; }

    explicit LightSweepSprite(float speed = 7.0f, float acceleration = 0.7f);
    ~LightSweepSprite() override;

    /// Takes the target's size and shape as they are now. The sweep does not keep it alive. Null is ignored.
    void setTarget(engine::Sprite* target);

    void setStarSprite(const std::string& path);
    void setStarTimes(float growSeconds, float shrinkSeconds);
    /// Adds a place for the star, in the target's coordinates.
    void addStarPos(engine::Point position) { mStarPositions.push_back(position); }
    /// One of those; without any, the middle of the target's top edge.
    engine::Point getStarRandPos() const;

    void update(float seconds) override;
    void draw() override;

private:
    const char* getShaderFile() const override { return "shader/lightsweep.sha"; }
    void initUniforms(const engine::ShaderProgram& program) override;
    void setUniforms(const engine::ShaderProgram& program) const override;

    void flickerStar();
    static void onStarFlickerEnd(engine::Node& star) { star.removeFromParent(false); }
    void restart();

    int mTargetTextureLocation = -1;
    int mPosLocation = -1;
    int mTexSizeLocation = -1;
    int mTargetSizeLocation = -1;

    engine::Weak<engine::Sprite> mTarget;
    engine::Size mTargetSize;
    engine::Ref<engine::Texture2D> mTargetTexture;
    engine::Point mStartPoint;

    float mSpeed;
    float mStartSpeed;
    float mAcceleration;
    int mFrameCount = -90;  ///< Since the last restart; the first pass gets a head start.
    int mRestartAfter;

    engine::Ref<engine::Sprite> mStar;
    std::vector<engine::Point> mStarPositions;
    float mStarGrowTime = 0.4f;
    float mStarShrinkTime = 0.25f;

    engine::ScheduledCall mEveryFrame;
};
