/*
 * Makes pictures for tests and judges drawn ones by colour, with some tolerance, instead of by
 * exact bytes. quartersImage and quartersOf are two ends of one check: the first paints four
 * distinct quarters, the second names them again, through looksLike, once they have been drawn.
 * indexedPng goes the other way and encodes a picture through libpng, as a palette and one index a
 * pixel.
 */
#include "support/Pictures.h"

#include <png.h>

#include <algorithm>

#include "engine/render/Quad.h"

using namespace engine;

testing::AssertionResult looksLike(Color4B actual, Color3B expected, int tolerance) {
    // The worst channel decides, and alpha is ignored: 250 5 0 against red differs by 5, which
    // fails at the default tolerance of 2.
    const int difference =
        std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
    // The unary plus prints the channels as numbers, not as characters.
    return testing::AssertionResult(difference <= tolerance)
           << "the pixel is " << +actual.r << ' ' << +actual.g << ' ' << +actual.b;
}

Image solidImage(int width, int height, Color4B color) {
    Image image(width, height);
    std::fill(image.pixels().begin(), image.pixels().end(), premultiplied(color));
    return image;
}

Image quartersImage(int width, int height) {
    const Color3B colors[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division picks the half: with a height of 5, row 2 is still at the top (4 /
            // 5 = 0) and row 3 at the bottom (6 / 5 = 1).
            const Color3B color = colors[2 * y / height][2 * x / width];
            image.at(x, y) = {color.r, color.g, color.b, 255};
        }
    }
    return image;
}

std::string quartersOf(const Image& image, const Rect& area) {
    const auto letterAt = [&](float across, float down) {
        const Color4B pixel = image.at(static_cast<int>(area.minX() + across * area.size.width),
                                       static_cast<int>(area.minY() + down * area.size.height));
        const std::pair<char, Color3B> names[] = {
            {'r', kRed}, {'g', kGreen}, {'b', kBlue}, {'w', kWhite}, {'.', kBlack}};
        for (const auto& [letter, color] : names) {
            if (looksLike(pixel, color, 24)) return letter;
        }
        return '?';
    };
    return {letterAt(0.25f, 0.25f), letterAt(0.75f, 0.25f), letterAt(0.25f, 0.75f), letterAt(0.75f, 0.75f)};
}

std::string indexedPng(const Image& image) {
    std::vector<Color4B> colors;
    std::vector<uint8_t> indices;
    for (const Color4B pixel : image.pixels()) {
        const size_t index = std::find(colors.begin(), colors.end(), pixel) - colors.begin();
        if (index == colors.size()) colors.push_back(pixel);
        // An index is one byte, so a 257th colour would wrap around to 0.
        indices.push_back(index);
    }

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width();
    png.height = image.height();
    png.format = PNG_FORMAT_RGBA_COLORMAP;
    png.colormap_entries = colors.size();
    // This is an upper bound; the write replaces it with the length used, to which the result is
    // cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&png, bytes.data(), &size, 0, indices.data(), 0, colors.data()));
    return bytes.substr(0, size);
}
