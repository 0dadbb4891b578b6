#pragma once

#include "engine/render/Image.h"

#include <stdexcept>

/// The file formats behind Image. Each function throws ImageError when it fails.
namespace engine::codecs {

struct ImageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// To be called with the size that a file's header gives, before memory is taken for it.
inline void checkSize(unsigned width, unsigned height) {
    if (width > Image::kMaxSide || height > Image::kMaxSide) throw ImageError("it is too large");
}

Image decodePng(std::string_view bytes, PaletteUse use);
Image decodeJpeg(std::string_view bytes);
std::string encodePng(const Image& image);
std::string encodeJpeg(const Image& image);

}  // namespace engine::codecs
