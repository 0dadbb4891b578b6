/*
 * Draws a picture as nine quads whose borders keep their size while the middle stretches. `draw`
 * cuts both the picture and the node into three columns and three rows, then maps each picture
 * cell to the node cell in the same place. The quads share one texture and go out in one call.
 */
#include "engine/widgets/Scale9Sprite.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

/// The edges of the three strips along one side.
using Cuts = std::array<float, 4>;

// A length of 100 with borders of 20 and 30 gives {0, 20, 70, 100}. At 25 both borders shrink by
// half, which leaves no middle: {0, 10, 10, 25}. With length and borders all 0 the division is
// skipped.
Cuts cut(float length, float first, float last) {
    length = std::max(length, 0.0f);
    const float fit = first + last > length ? length / (first + last) : 1;
    return {0, first * fit, length - last * fit, length};
}

Insets thirdsOf(Size size) { return {size.width / 3, size.height / 3, size.width / 3, size.height / 3}; }

Rect cell(const Cuts& columns, size_t column, const Cuts& rows, size_t row) {
    return {{columns[column], rows[row]}, {columns[column + 1] - columns[column], rows[row + 1] - rows[row]}};
}

}  // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& picture, std::optional<Insets> insets) {
    return createWithSpriteFrame(SpriteFrameCache::instance().frameOrImage(picture), insets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, std::optional<Insets> insets) {
    return frame ? engine::create<Scale9Sprite>(*frame, insets) : nullptr;
}

Scale9Sprite::Scale9Sprite(SpriteFrame& frame, std::optional<Insets> insets)
    : mFrame(&frame), mInsets(insets.value_or(thirdsOf(frame.getRect().size))) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(frame.getRect().size);
}

void Scale9Sprite::draw() {
    const Size picture = mFrame->getRect().size;
    const Size size = getContentSize();
    const Cuts pictureColumns = cut(picture.width, mInsets.left, mInsets.right);
    const Cuts pictureRows = cut(picture.height, mInsets.top, mInsets.bottom);
    // Takes the borders as they were fitted to the picture, since the insets may be larger than
    // it.
    const Cuts columns = cut(size.width, pictureColumns[1], picture.width - pictureColumns[2]);
    // The node's rows run upward, so the picture's bottom border comes first.
    const Cuts rows = cut(size.height, picture.height - pictureRows[2], pictureRows[1]);

    Texture2D& texture = *mFrame->getTexture();
    const Color4B color = displayedColor();
    std::array<Quad, 9> quads;
    for (size_t i = 0; i < quads.size(); ++i) {
        const size_t column = i % 3;
        const size_t row = i / 3;
        const Rect part = cell(pictureColumns, column, pictureRows, 2 - row);  // A picture's rows run downward.
        quads[i] = mFrame->getGeometry().quadOf(texture, part, cell(columns, column, rows, row), color);
    }
    Renderer::instance().draw({&texture}, quads.data(), quads.size());
}

}  // namespace engine
