#pragma once

namespace engine {

/// The values are OpenGL's.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    SourceColor = 0x300,
    OneMinusSourceColor = 0x301,
    SourceAlpha = 0x302,
    OneMinusSourceAlpha = 0x303,
    DestinationAlpha = 0x304,
    OneMinusDestinationAlpha = 0x305,
    DestinationColor = 0x306,
    OneMinusDestinationColor = 0x307,
};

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
