#pragma once

#include <random>
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

/// A value that each particle draws anew, from `mean` less `variance` to `mean` plus `variance`.
template <class T>
struct Varying {
    T mean{};
    T variance{};
};

/// What an emitter emits. Times are in seconds, angles in degrees, sizes in points.
struct ParticleSettings {
    static constexpr float kForever = -1;

    enum class Mode {
        Gravity,  ///< A particle flies off at its angle and speed, and falls.
        Radius,   ///< A particle keeps its angle, and its distance goes from the start to the end radius.
    };
    /// What a particle stays behind in when the emitter moves.
    enum class PositionType {
        Free,      ///< The world.
        Relative,  ///< The emitter's parent.
    };

    float duration = kForever;
    float emissionRate = 0;  ///< Particles a second.
    Mode mode = Mode::Gravity;
    PositionType positionType = PositionType::Free;
    BlendFunc blend = kBlendNormal;

    Varying<float> life;
    Varying<float> angle;  ///< Anticlockwise from the x axis.
    Varying<float> speed;
    Point gravity;
    Varying<float> startRadius, endRadius;
    Varying<float> startSize, endSize;
    Varying<float> startSpin, endSpin;  ///< Clockwise.
    Varying<Color4F> startColor, endColor;
};

/// A node that emits particles from its origin while it is in a running scene, and draws them in one call.
class ParticleSystemQuad : public Node {
public:
    /// A soft white spot, kept in the texture cache.
    static Texture2D* defaultTexture();

    /// Starts the emitter afresh. No more than `count` particles live at a time; false unless that is above 0.
    virtual bool initWithTotalParticles(int count);

    int getTotalParticles() const { return static_cast<int>(mCapacity); }
    size_t getParticleCount() const { return mParticles.size(); }

    ParticleSettings& settings() { return mSettings; }
    Texture2D* getTexture() const { return mTexture.get(); }
    /// Without a texture the particles are squares.
    void setTexture(Texture2D* texture) { mTexture = texture; }

    void update(float seconds) override;
    void draw() override;

private:
    template <class T>
    struct Span {
        T start, end;
    };

    /// All but its age is fixed at birth; where it is and how it looks follow from that.
    struct Particle {
        float age;
        float life;
        Point birthplace;
        Point direction;
        float speed;
        Span<float> radius, size, spin;
        Span<Color4F> color;
    };

    void emit(float age);
    float pick(Varying<float> value);
    Color4F pick(const Varying<Color4F>& color);
    Transform nodeToBirthSpace() const;
    Quad quadOf(const Particle& particle, Point birthplace) const;

    ParticleSettings mSettings;
    Ref<Texture2D> mTexture;
    std::vector<Particle> mParticles;
    size_t mCapacity = 0;
    float mElapsed = 0;
    float mDue = 0;  ///< The part of a particle that past frames still owe.
    std::minstd_rand mRandom{std::random_device()()};
};

}  // namespace engine
