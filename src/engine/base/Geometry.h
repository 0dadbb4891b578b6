/*
 * Plain value types for positions, sizes, rectangles and colours, with constexpr operators that
 * work field by field. Comparisons are exact for floats too, so values that differ by a rounding
 * error are unequal. A rectangle stores its origin and size, and its far edges are computed on
 * demand.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

/// A position or an offset. The origin is at the bottom left and y grows upward.
struct Point {
    float x = 0;
    float y = 0;

    // hypot avoids the overflow that x * x + y * y would meet with very large offsets.
    float length() const { return std::hypot(x, y); }
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
constexpr bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Point a, Point b) { return !(a == b); }

struct Size {
    float width = 0;
    float height = 0;
};

constexpr Size operator*(Size a, float factor) { return {a.width * factor, a.height * factor}; }
constexpr bool operator==(Size a, Size b) { return a.width == b.width && a.height == b.height; }
constexpr bool operator!=(Size a, Size b) { return !(a == b); }

struct Rect {
    Point origin;
    Size size;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    // An origin at 10 with a width of 5 gives 15. A width of -5 gives 5, left of minX(), and then
    // containsPoint is false for every point.
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }

    /// The edges count as inside.
    constexpr bool containsPoint(Point point) const {
        // For an origin of (0, 0) and a size of 10 by 10, the point (10, 10) is inside. Two
        // rectangles that share an edge therefore both contain the points on it.
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
};

constexpr bool operator==(const Rect& a, const Rect& b) { return a.origin == b.origin && a.size == b.size; }
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

struct Color3B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

constexpr bool operator==(Color3B a, Color3B b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
constexpr bool operator!=(Color3B a, Color3B b) { return !(a == b); }

inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};

// Alpha starts at 0 like the other channels, so a colour given only r, g and b has no opacity.
struct Color4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

constexpr bool operator==(Color4B a, Color4B b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
constexpr bool operator!=(Color4B a, Color4B b) { return !(a == b); }

/// A colour with channels from 0 to 1.
struct Color4F {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

}  // namespace engine
