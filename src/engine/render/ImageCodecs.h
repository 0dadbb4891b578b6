#pragma once

#include "engine/render/Image.h"

#include <stdexcept>

/// The file formats behind Image. Each function throws ImageError when it fails.
namespace engine::codecs {

struct ImageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A transparent picture of the size that a file's header gives, if that size is sane.
inline Image imageOfSize(unsigned width, unsigned height) {
    constexpr unsigned kMaxSide = Image::kMaxSide;
    if (width > kMaxSide || height > kMaxSide) throw ImageError("it is too large");
    return {static_cast<int>(width), static_cast<int>(height)};
}

Image decodePng(std::string_view bytes);
Image decodeJpeg(std::string_view bytes);
std::string encodePng(const Image& image);
std::string encodeJpeg(const Image& image);

}  // namespace engine::codecs
