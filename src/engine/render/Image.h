#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ImageFormat { Png, Jpeg };

/// Whether an indexed PNG may stay indexed. It does so only while setImgPaletteEnable() is on as well.
enum class PaletteUse { Expand, Keep };

/// Switches palette images on or off for all later loads. They are off at first.
void setImgPaletteEnable(bool enabled);

/// The content of an indexed picture.
struct Palette {
    int entryCount = 0;
    std::array<Color4B, 256> colors{};  ///< Multiplied by their alpha; transparent from entryCount on.
    std::vector<uint8_t> indices;       ///< One for each pixel, top row first.
};

/// A picture in main memory: RGBA pixels, top row first, each multiplied by its alpha. Needs no GL context and may be
/// used on any thread.
class Image {
public:
    /// No side may be longer, so that a damaged header cannot ask for gigabytes.
    static constexpr int kMaxSide = 8192;

    /// A transparent picture.
    Image(int width, int height);
    /// A palette image, which has no RGBA pixels and serves only to make a texture.
    Image(int width, int height, Palette palette) : mWidth(width), mHeight(height), mPalette(std::move(palette)) {}

    /// Reads a PNG or JPEG file through the file utilities. A broken one gives a log line and nothing.
    static std::optional<Image> load(const std::string& path, PaletteUse use = PaletteUse::Expand);
    /// The same for bytes in memory; `name` is for the log.
    static std::optional<Image> decode(std::string_view bytes, const std::string& name,
                                       PaletteUse use = PaletteUse::Expand);

    /// Writes the file whole or not at all. JPEG has no alpha: it shows the picture over black.
    bool save(const std::string& path, ImageFormat format) const;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    Color4B& at(int x, int y) { return mPixels[static_cast<size_t>(y) * mWidth + x]; }
    const Color4B& at(int x, int y) const { return mPixels[static_cast<size_t>(y) * mWidth + x]; }
    std::vector<Color4B>& pixels() { return mPixels; }
    const std::vector<Color4B>& pixels() const { return mPixels; }
    const std::optional<Palette>& palette() const { return mPalette; }

    void flipVertically();

private:
    int mWidth;
    int mHeight;
    std::vector<Color4B> mPixels;
    std::optional<Palette> mPalette;
};

}  // namespace engine
