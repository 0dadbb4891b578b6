/*
 * Moves pictures between files and memory. Loading reads the bytes and passes them to decode(),
 * which picks a codec by the leading bytes. Codec exceptions end here: callers get a log line and
 * an empty optional or false.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <atomic>

#include "engine/base/Log.h"
#include "engine/files/Disk.h"
#include "engine/files/FileUtils.h"
#include "engine/render/ImageCodecs.h"

namespace engine {
namespace {

// Atomic because decode() may read it on a worker thread while another thread switches it.
std::atomic<bool> img_PaletteEnable = false;

}  // namespace

void setImgPaletteEnable(bool enabled) { img_PaletteEnable = enabled; }

Image::Image(int width, int height) : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height) {}

std::optional<Image> Image::load(const std::string& path, PaletteUse use) {
    if (const auto bytes = FileUtils::instance().getFileData(path, IfMissing::Notify)) return decode(*bytes, path, use);
    log("%s: cannot be read", path.c_str());
    return std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes, const std::string& name, PaletteUse use) {
    constexpr std::string_view kJpegStart = "\xFF\xD8";
    try {
        // substr() shortens itself for input under two bytes. Whatever lacks the JPEG mark goes to
        // the PNG decoder, which throws if it is no PNG.
        if (bytes.substr(0, kJpegStart.size()) == kJpegStart) return codecs::decodeJpeg(bytes);
        return codecs::decodePng(bytes, img_PaletteEnable ? use : PaletteUse::Expand);
    } catch (const codecs::ImageError& error) {
        log("%s: not a usable picture: %s", name.c_str(), error.what());
        return std::nullopt;
    }
}

bool Image::save(const std::string& path, ImageFormat format) const {
    try {
        return disk::write(path, format == ImageFormat::Png ? codecs::encodePng(*this) : codecs::encodeJpeg(*this));
    } catch (const codecs::ImageError& error) {
        log("%s: cannot be encoded: %s", path.c_str(), error.what());
        return false;
    }
}

void Image::flipVertically() {
    // Swaps rows from both ends inwards. With height 5, rows 0 and 4 then 1 and 3 change places,
    // and row 2 stays.
    for (int y = 0; y < mHeight / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + mWidth, &at(0, mHeight - 1 - y));
}

}  // namespace engine
