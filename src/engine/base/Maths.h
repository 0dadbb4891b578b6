#pragma once

#include "engine/base/Geometry.h"

namespace engine {

inline constexpr float kPi = 3.14159265358979f;

constexpr float radians(float degrees) { return degrees * kPi / 180; }

/// The value `t` of the way between two others; exactly `to` at 1.
constexpr float mix(float from, float to, float t) { return from * (1 - t) + to * t; }

constexpr Point mix(Point from, Point to, float t) { return {mix(from.x, to.x, t), mix(from.y, to.y, t)}; }

constexpr Color4F mix(Color4F from, Color4F to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

}  // namespace engine
