#include "support/Pictures.h"

#include <algorithm>

#include "engine/render/Quad.h"

using namespace engine;

testing::AssertionResult looksLike(Color4B actual, Color3B expected, int tolerance) {
    const int difference =
        std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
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
