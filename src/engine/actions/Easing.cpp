/*
 * Bends a linear progress along a named curve. One table ties each easing to its name in files and
 * its function, and both lookups search it, so a new easing needs a row there: without one it runs
 * linearly and its name is not found.
 */
#include "engine/actions/Easing.h"

#include "engine/base/Maths.h"

#include <cmath>

namespace engine {
namespace {

float squared(float t) { return t * t; }

// Negative until about 0.63: at 0.5 it gives -0.088.
float backIn(float t) {
    constexpr float kPull = 1.70158f;  // Swings a tenth of the way back.
    return t * t * ((kPull + 1) * t - kPull);
}

float elasticOut(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kPeriod);
}

/// A fall and three hops, each half as long as the one before.
float bounceOut(float t) {
    // Time runs to 2.75: a fall of 1, then hops of 1, 0.5 and 0.25. A hop is 1 at both ends and
    // dips by its half length squared, so the first goes down to 0.75.
    const float time = 2.75f * t;
    const auto hop = [&](float peak, float halfLength) { return 1 + squared(time - peak) - squared(halfLength); };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5f, 0.5f);
    return time < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

struct Curve {
    Easing easing;
    std::string_view name;
    float (*at)(float t);
};

constexpr Curve kCurves[] = {
    {Easing::Linear, "linear", [](float t) { return t; }},
    {Easing::In, "in", squared},
    {Easing::Out, "out", [](float t) { return 1 - squared(1 - t); }},
    {Easing::InOut, "inOut", [](float t) { return t < 0.5f ? 2 * squared(t) : 1 - 2 * squared(1 - t); }},
    {Easing::SineIn, "sineIn", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {Easing::SineOut, "sineOut", [](float t) { return std::sin(t * kPi / 2); }},
    {Easing::SineInOut, "sineInOut", [](float t) { return (1 - std::cos(t * kPi)) / 2; }},
    {Easing::BackIn, "backIn", backIn},
    {Easing::BackOut, "backOut", [](float t) { return 1 - backIn(1 - t); }},
    {Easing::ElasticOut, "elasticOut", elasticOut},
    {Easing::BounceOut, "bounceOut", bounceOut},
};

}  // namespace

float ease(Easing easing, float t) {
    // Makes the ends exact; the elastic formula misses 1 by about 0.0005.
    if (t == 0 || t == 1) return t;
    for (const Curve& curve : kCurves) {
        if (curve.easing == easing) return curve.at(t);
    }
    return t;
}

std::optional<Easing> easingNamed(std::string_view name) {
    for (const Curve& curve : kCurves) {
        if (curve.name == name) return curve.easing;
    }
    return std::nullopt;
}

}  // namespace engine
