/*
 * Sets up two ready-made particle systems that share a glowing look: the default texture, additive
 * blending and a fade to black. Each one first lets the base class set up the particle count, then
 * takes that look, then adds its own motion, life, sizes and emission rate. The create functions
 * return null when this setup fails.
 */
#include "ui/effects/ParticlePresets.h"

using namespace engine;

namespace {

/// Light that goes out.
ParticleSettings& startAsGlow(ParticleSystemQuad& system) {
    system.setTexture(ParticleSystemQuad::defaultTexture());
    ParticleSettings& settings = system.settings();
    settings.blend = kBlendAdditive;
    // Black adds nothing under additive blending, so a particle fades out by darkening, with its
    // alpha still at 1.
    settings.endColor = {{0, 0, 0, 1}, {}};
    return settings;
}

}  // namespace

ParticleFlow* ParticleFlow::createWithTotalParticles(int count, Color4F color) {
    const auto flow = makeRef<ParticleFlow>();
    return flow->initWithTotalParticles(count, color) ? autoreleased(flow) : nullptr;
}

bool ParticleFlow::initWithTotalParticles(int count, Color4F color) {
    if (!initWithTotalParticles(count)) return false;
    ParticleSettings& flow = startAsGlow(*this);
    flow.mode = ParticleSettings::Mode::Gravity;
    flow.positionType = ParticleSettings::PositionType::Relative;
    flow.life = {0.9f, 0};
    flow.startSize = {10, 2};
    flow.endSize = {3, 0};
    flow.startColor = {color, {}};
    // Emits as many particles in one lifetime as the system holds, which keeps it full: 45
    // particles that live 0.9 seconds need 50 a second.
    flow.emissionRate = static_cast<float>(getTotalParticles()) / flow.life.mean;
    return true;
}

ParticleBlink* ParticleBlink::createWithTotalParticles(int count) {
    const auto blink = makeRef<ParticleBlink>();
    return blink->initWithTotalParticles(count) ? autoreleased(blink) : nullptr;
}

bool ParticleBlink::initWithTotalParticles(int count) {
    // The base class is named because a plain call would come back to this override without end.
    if (!ParticleSystemQuad::initWithTotalParticles(count)) return false;
    ParticleSettings& blink = startAsGlow(*this);
    blink.mode = ParticleSettings::Mode::Radius;
    blink.angle = {360, 360};
    // The end radius is larger than the start radius, which is what carries the glows outward.
    blink.startRadius = {20, 0};
    blink.endRadius = {45, 0};
    blink.life = {4, 2};
    blink.startSize = {100, 20};
    blink.endSize = {20, 10};
    blink.startSpin = {0, 20};
    blink.endSpin = {50, 100};
    blink.startColor = {{1, 1, 1, 1}, {1, 1, 1, 0}};
    // With a mean life of 4 seconds, about four glows are alive at a time, even when the count
    // allows for more.
    blink.emissionRate = 1;
    return true;
}
