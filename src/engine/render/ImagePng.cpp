/*
 * Reads and writes PNG through libpng's simplified API. Decoding reads the header, checks the
 * size, then fills either RGBA pixels or a palette with indices. Files hold straight alpha and
 * Image holds multiplied alpha, so colours are converted on each way through.
 */
#include "engine/render/ImageCodecs.h"
#include "engine/render/Quad.h"

#include <png.h>
#include <algorithm>

namespace engine::codecs {
namespace {

/// libpng's description of one picture being read or written.
struct Png : png_image {
    // libpng checks the version on every call and expects the other fields to start as zero.
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    Png(const Png&) = delete;
    ~Png() { png_image_free(this); }

    void check(int succeeded) const {
        if (!succeeded) throw ImageError(message);
    }
};

// Undoes premultiplied() up to rounding: 200 at alpha 128 was stored as 100 and comes back as 100
// * 255 / 128 = 199. Alpha 0 would divide by zero, and min() catches a channel larger than its
// alpha.
Color4B withStraightAlpha(Color4B color) {
    if (color.a == 0) return color;
    const auto restored = [&](uint8_t channel) { return static_cast<uint8_t>(std::min(255, channel * 255 / color.a)); };
    return {restored(color.r), restored(color.g), restored(color.b), color.a};
}

Image readRgba(Png& png) {
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    // Setting the format between begin and finish asks libpng to convert to it.
    png.format = PNG_FORMAT_RGBA;
    png.check(png_image_finish_read(&png, nullptr, image.pixels().data(), 0, nullptr));
    for (Color4B& pixel : image.pixels()) pixel = premultiplied(pixel);
    return image;
}

/// Reads the rest of an indexed PNG, of any bit depth, as one byte a pixel.
Image _initWithPngPalette(Png& png) {
    Palette palette;
    palette.indices.resize(static_cast<size_t>(png.width) * png.height);
    png.format = PNG_FORMAT_RGBA_COLORMAP;
    png.check(png_image_finish_read(&png, nullptr, palette.indices.data(), 0, palette.colors.data()));
    palette.entryCount = static_cast<int>(png.colormap_entries);
    // Entries past entryCount are zero and remain so.
    for (Color4B& color : palette.colors) color = premultiplied(color);
    return {static_cast<int>(png.width), static_cast<int>(png.height), std::move(palette)};
}

}  // namespace

Image decodePng(std::string_view bytes, PaletteUse use) {
    Png png;
    png.check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
    checkSize(png.width, png.height);
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // Asked before the readers overwrite format with the one they want.
    const bool indexed = (png.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    return indexed && use == PaletteUse::Keep ? _initWithPngPalette(png) : readRgba(png);
}

std::string encodePng(const Image& image) {
    std::vector<Color4B> pixels = image.pixels();
    for (Color4B& pixel : pixels) pixel = withStraightAlpha(pixel);

    Png png;
    png.width = image.width();
    png.height = image.height();
    png.format = PNG_FORMAT_RGBA;
    // An upper bound. The write call takes it as the capacity and replaces it with the bytes used,
    // to which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    png.check(png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}

}  // namespace engine::codecs
