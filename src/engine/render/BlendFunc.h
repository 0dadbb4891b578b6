#pragma once

namespace engine {

/// The values are OpenGL's.
enum class BlendFactor { One = 1, SourceAlpha = 0x302, OneMinusSourceAlpha = 0x303 };

/// How a drawn colour and the one behind it are weighed.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const BlendFunc& other) const { return source == other.source && destination == other.destination; }
};

/// For colours that are multiplied by their alpha, as those of all textures are.
inline constexpr BlendFunc kBlendNormal{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
/// For shaders whose result is not multiplied by its alpha.
inline constexpr BlendFunc kBlendStraightAlpha{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::One, BlendFactor::One};

}  // namespace engine
