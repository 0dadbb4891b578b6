/*
 * Checks emission, movement and colour of particles by stepping the stage, then counting them or
 * probing pixels. The presets are tested as they come; a plain system gets settings without random
 * spread, so that a particle's place and colour can be worked out.
 */
#include "EffectStage.h"
#include "ui/effects/ParticlePresets.h"

using namespace engine;

namespace {

using Particles = EffectStage;

TEST_F(Particles, AFlowEmitsAtItsRateAndTrailsBehindItsEmitter) {
    auto* flow = show(ParticleFlow::createWithTotalParticles(90, {0, 1, 0, 1}));
    stage.run(0.5f);
    // Fifty in half a second means 100 a second. With 90 at most, a particle lives about 0.9
    // seconds, so a second after the move the old place is empty.
    EXPECT_NEAR(flow->getParticleCount(), 50, 1);

    flow->setPosition({10, 10});
    stage.step();
    EXPECT_TRUE(looksLike(stage.pixel(kMiddle), kGreen));
    stage.run(1);
    EXPECT_TRUE(looksLike(stage.pixel(kMiddle), kBlack));
    EXPECT_TRUE(looksLike(stage.pixel({10, 10}), kGreen));

    stage.step(3600);
    EXPECT_NEAR(flow->getParticleCount(), 89, 1);
}

TEST_F(Particles, ThePresetsShareATextureAndNeedACount) {
    auto* blink = show(ParticleBlink::createWithTotalParticles(2));
    EXPECT_EQ(blink->getTexture(), ParticleFlow::createWithTotalParticles(1, {})->getTexture());
    EXPECT_FALSE(ParticleBlink::createWithTotalParticles(0));
    for (int second = 0; second < 10; ++second) {
        stage.step(1);
        EXPECT_THAT(blink->getParticleCount(), testing::AnyOf(1u, 2u));
    }
}

TEST_F(Particles, FallOrDriftOutwardByTheirMode) {
    auto* system = show(create<ParticleSystemQuad>());
    ParticleSettings& settings = system->settings();
    settings.duration = 1;
    settings.emissionRate = 1;
    settings.life = {2, 0};
    settings.startSize = settings.endSize = {4, 0};
    settings.startColor = {{1, 0, 0, 1}, {}};
    settings.endColor = {{0, 0, 1, 1}, {}};
    settings.angle = {90, 0};
    settings.speed = {10, 0};
    settings.gravity = {40, 0};
    settings.startRadius = {10, 0};
    settings.endRadius = {30, 0};

    using Mode = ParticleSettings::Mode;
    // The first step emits the particle, the second ages it to 1 of its 2 seconds, halfway from
    // red to blue. Gravity moves it 40 / 2 = 20 right and its speed 10 up; in the other mode the
    // radius has grown from 10 to 20.
    for (const auto& [mode, afterASecond] : {std::pair{Mode::Gravity, Point{52, 42}}, {Mode::Radius, {32, 52}}}) {
        settings.mode = mode;
        system->initWithTotalParticles(5);
        stage.step(1);
        stage.step(1);
        EXPECT_EQ(system->getParticleCount(), 1u);
        EXPECT_TRUE(looksLike(stage.pixel(afterASecond), {128, 0, 128}));
    }
}

}  // namespace
