/*
 * Emits, ages and draws particles. Each update ages the living, removes the dead and then emits
 * what is due, up to the capacity. A particle's random values are drawn once at its birth, and
 * drawing works out its place and look from its age alone. Birthplaces are kept in the world or
 * the parent's space, so that particles stay behind when the emitter moves.
 */
#include "engine/effects/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Maths.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr char kDefaultTextureKey[] = "__firePngData";

// Pixel centres are mapped evenly about 0: pixel 0 gives -0.96875 and pixel 31 gives 0.96875.
// Opacity falls smoothly from the centre and is 0 from a distance of 1 on, so the corners are
// clear.
Image softSpot() {
    constexpr int kSide = 32;
    const auto fromCentre = [](int pixel) { return static_cast<float>(2 * pixel + 1) / kSide - 1; };
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float nearness = std::max(0.0f, 1 - std::hypot(fromCentre(x), fromCentre(y)));
            image.at(x, y) = premultiplied(Color4F{1, 1, 1, nearness * nearness * (3 - 2 * nearness)});
        }
    }
    return image;
}

}  // namespace

Texture2D* ParticleSystemQuad::defaultTexture() {
    TextureCache& cache = TextureCache::instance();
    Texture2D* known = cache.textureForKey(kDefaultTextureKey);
    return known ? known : cache.addImage(softSpot(), kDefaultTextureKey);
}

// A refused count leaves the emitter as it was.
bool ParticleSystemQuad::initWithTotalParticles(int count) {
    if (count <= 0) return false;
    mCapacity = count;
    mParticles.clear();
    mElapsed = mDue = 0;
    scheduleUpdate();
    return true;
}

void ParticleSystemQuad::update(float seconds) {
    // The living age before new ones are born, since `emit` is told the age that a newborn has
    // already reached.
    for (Particle& particle : mParticles) particle.age += seconds;
    const auto isDead = [](const Particle& particle) { return particle.age >= particle.life; };
    mParticles.erase(std::remove_if(mParticles.begin(), mParticles.end(), isDead), mParticles.end());

    const bool endless = mSettings.duration == ParticleSettings::kForever;
    // Only the part of the frame within the duration emits: with a duration of 1 and 0.95 elapsed,
    // a frame of 0.1 emits for 0.05 seconds.
    const float emitting = endless ? seconds : std::clamp(mSettings.duration - mElapsed, 0.0f, seconds);
    mElapsed += seconds;
    mDue += emitting * mSettings.emissionRate;

    // The youngest first: they are the ones that would still be there after a long frame.
    const float whole = std::floor(mDue);
    // Only the fraction is carried over. Births that the capacity cuts off below are dropped, not
    // put off to a later frame.
    mDue -= whole;
    const auto births = static_cast<int>(std::min(whole, static_cast<float>(mCapacity - mParticles.size())));
    // Births are spread over the frame. At 10 a second with 2.5 due, two are born, aged 0.05 and
    // 0.15 seconds, and 0.5 stays due.
    for (int i = 0; i < births; ++i) emit((mDue + static_cast<float>(i)) / mSettings.emissionRate);
}

void ParticleSystemQuad::emit(float age) {
    const ParticleSettings& s = mSettings;
    const float life = pick(s.life);
    // One that would be dead by the end of the frame is not born. This also keeps `life` above 0,
    // which `quadOf` divides by.
    if (age >= life) return;
    const float angle = radians(pick(s.angle));
    mParticles.push_back({age,
                          life,
                          nodeToBirthSpace().apply(Point{}),
                          {std::cos(angle), std::sin(angle)},
                          pick(s.speed),
                          {pick(s.startRadius), pick(s.endRadius)},
                          {pick(s.startSize), pick(s.endSize)},
                          {pick(s.startSpin), pick(s.endSpin)},
                          {pick(s.startColor), pick(s.endColor)}});
}

float ParticleSystemQuad::pick(Varying<float> value) {
    return value.mean + value.variance * std::uniform_real_distribution<float>(-1, 1)(mRandom);
}

Color4F ParticleSystemQuad::pick(const Varying<Color4F>& color) {
    const auto channel = [&](float Color4F::*of) {
        // The variance can carry a channel out of its range, hence the clamp.
        return std::clamp(pick(Varying<float>{color.mean.*of, color.variance.*of}), 0.0f, 1.0f);
    };
    return {channel(&Color4F::r), channel(&Color4F::g), channel(&Color4F::b), channel(&Color4F::a)};
}

Transform ParticleSystemQuad::nodeToBirthSpace() const {
    const bool free = mSettings.positionType == ParticleSettings::PositionType::Free;
    return free ? nodeToWorldTransform() : nodeToParentTransform();
}

void ParticleSystemQuad::draw() {
    // The inverse is taken anew for each drawing, so a birthplace fixed in the outer space lands
    // where it belongs however the node has moved. A transform without an inverse, such as a scale
    // of 0, draws nothing.
    const auto birthSpaceToNode = nodeToBirthSpace().inverted();
    if (!birthSpaceToNode) return;
    const Material material{mTexture.get(), mSettings.blend};
    for (const Particle& particle : mParticles) {
        Renderer::instance().draw(material, quadOf(particle, birthSpaceToNode->apply(particle.birthplace)));
    }
}

Quad ParticleSystemQuad::quadOf(const Particle& particle, Point birthplace) const {
    const float age = particle.age;
    const auto now = [t = age / particle.life](const auto& span) { return mix(span.start, span.end, t); };
    // The way is worked out from the age, not added up frame by frame. At speed 100 and age 2, a
    // particle is 200 along its direction, and a gravity of -50 has moved it by -100.
    const Point way = mSettings.mode == ParticleSettings::Mode::Radius
                          ? particle.direction * now(particle.radius)
                          : particle.direction * (particle.speed * age) + mSettings.gravity * (age * age / 2);

    // The variance can make a size negative, which would mirror the quad.
    const float size = std::max(0.0f, now(particle.size));
    // The quad has side 1 about the origin, so the scale below is the particle's size and the spin
    // turns it about its centre.
    Quad quad = Quad::over({{-0.5f, -0.5f}, {1, 1}}, {{0, 0}, {1, 1}}, premultiplied(now(particle.color)));
    quad.transform(Transform::placing(birthplace + way, now(particle.spin), size, size));
    return quad;
}

}  // namespace engine
