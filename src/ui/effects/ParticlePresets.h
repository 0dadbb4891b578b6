#pragma once

#include "engine/effects/ParticleSystemQuad.h"

/// Small fading sparks that stay where they are born, and so trail behind an emitter that moves.
class ParticleFlow : public engine::ParticleSystemQuad {
public:
    /// Null unless `count` is above 0.
    static ParticleFlow* createWithTotalParticles(int count, engine::Color4F color);

    using ParticleSystemQuad::initWithTotalParticles;
    bool initWithTotalParticles(int count, engine::Color4F color);
};

/// A few large glows that turn slowly and drift outward from a ring.
class ParticleBlink : public engine::ParticleSystemQuad {
public:
    /// Null unless `count` is above 0.
    static ParticleBlink* createWithTotalParticles(int count);

    bool initWithTotalParticles(int count) override;
};
