#pragma once

#include <gtest/gtest.h>

#include "engine/render/Image.h"

inline constexpr engine::Color3B kRed{255, 0, 0};
inline constexpr engine::Color3B kGreen{0, 255, 0};
inline constexpr engine::Color3B kBlue{0, 0, 255};

/// For EXPECT_TRUE: whether red, green and blue are each within `tolerance` of those expected.
testing::AssertionResult looksLike(engine::Color4B actual, engine::Color3B expected, int tolerance = 2);

/// A picture of one colour, given with straight alpha.
engine::Image solidImage(int width, int height, engine::Color4B color);

/// A picture that shows how it is turned: red and green in the top quarters, blue and white in the bottom ones.
engine::Image quartersImage(int width, int height);

/// The colours in the middles of the quarters of `area` (pixels, y down) as letters, in reading order: "rgbw" for an
/// upright quartersImage. Black is '.', anything else '?'.
std::string quartersOf(const engine::Image& image, const engine::Rect& area);

/// The bytes of an indexed PNG with that picture's colours, at most 256, their alpha taken as straight. Up to 16
/// take less than a byte a pixel.
std::string indexedPng(const engine::Image& image);
