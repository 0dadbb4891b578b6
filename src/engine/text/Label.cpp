/*
 * Lays text out in points at once and turns it into textured quads only when drawn. Changes to
 * text, box or font measure the letters, break the lines and set the content size; alignment
 * merely marks the quads as out of date. Drawing rebuilds them when they are stale or the view's
 * scale has changed.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

// Relies on the order of the enumerators: top gives 0, centre 0.5, bottom 1.
constexpr float shareAbove(VerticalTextAlignment alignment) { return static_cast<float>(alignment) / 2; }

/// The text without the control characters that have no picture; a tab counts as a blank.
std::u32string printableLetters(const std::string& text) {
    // Line feeds survive because the line breaker needs them. Positions in the result need not
    // match those in the UTF-8 text.
    std::u32string letters = decodeUtf8(text);
    std::replace(letters.begin(), letters.end(), U'\t', U' ');
    const auto isControl = [](char32_t letter) { return letter < ' ' && letter != '\n'; };
    letters.erase(std::remove_if(letters.begin(), letters.end(), isControl), letters.end());
    return letters;
}

/// The small step that puts the origin of a node that is neither scaled nor turned on a whole pixel.
Transform stepToPixelGrid(const Transform& toWorld) {
    if (toWorld.a != 1 || toWorld.d != 1) return {};
    const View& view = View::instance();
    const Point origin{toWorld.tx, toWorld.ty};
    const Point pixel = view.worldToFrame(origin);
    // An origin at pixel 10.3 moves back by 0.3 pixels, expressed in world units.
    const Point step = view.frameToWorld({std::round(pixel.x), std::round(pixel.y)}) - origin;
    return {1, 0, 0, 1, step.x, step.y};
}

}  // namespace

Label::Label(Ref<Font> font) : mFont(std::move(font)) { setAnchorPoint({0.5f, 0.5f}); }

void Label::setString(const std::string& text) {
    if (text == mString) return;
    mString = text;
    mLetters = printableLetters(text);
    layOut();
}

void Label::setDimensions(Size dimensions) {
    mDimensions = dimensions;
    layOut();
}

void Label::setHorizontalAlignment(TextAlignment alignment) {
    mAlignment = alignment;
    // Alignment changes neither lines nor size, so only the quads are made anew.
    mBatchDensity = 0;
}

void Label::setVerticalAlignment(VerticalTextAlignment alignment) {
    mVerticalAlignment = alignment;
    mBatchDensity = 0;
}

void Label::setFont(Ref<Font> font) {
    mFont = std::move(font);
    layOut();
}

void Label::layOut() {
    mAdvances.resize(mLetters.size());
    // Reading one past the last letter is allowed in a std::u32string and gives 0, meaning no
    // neighbour.
    for (size_t i = 0; i < mLetters.size(); ++i) mAdvances[i] = mFont->advance(mLetters[i], mLetters[i + 1]);
    mLines = breakLines(mLetters, mAdvances, mDimensions.width);

    // An empty text has no lines, and so a box of no size unless a side is fixed below.
    mBox = {0, static_cast<float>(mLines.size()) * mFont->lineHeight()};
    for (const TextLine& line : mLines) mBox.width = std::max(mBox.width, line.width);
    if (mDimensions.width > 0) mBox.width = mDimensions.width;
    if (mDimensions.height > 0) mBox.height = mDimensions.height;
    setContentSize(mBox);
    mBatchDensity = 0;
}

void Label::buildBatches(float pixelsPerPoint) {
    mBatches.clear();
    mBatchDensity = pixelsPerPoint;

    // Negative when the lines do not fit; text aligned to the top then runs out at the bottom.
    const float spareHeight = mBox.height - static_cast<float>(mLines.size()) * mFont->lineHeight();
    // The baseline of the first line. In a box 100 high, two lines of 30 leave 40; centred with an
    // ascent of 24, it is 100 - 20 - 24 = 56.
    Point pen{0, mBox.height - spareHeight * shareAbove(mVerticalAlignment) - mFont->ascent()};
    for (const TextLine& line : mLines) {
        pen.x = (mBox.width - line.width) * shareBefore(mAlignment);
        for (size_t i = line.begin; i < line.end; ++i) {
            // A letter without a picture adds no quad but still moves the pen.
            if (const auto glyph = mFont->glyph(mLetters[i], pen, pixelsPerPoint)) addGlyph(*glyph);
            pen.x += mAdvances[i];
        }
        pen.y -= mFont->lineHeight();
    }
}

void Label::addGlyph(const Glyph& glyph) {
    auto batch = std::find_if(mBatches.begin(), mBatches.end(),
                              [&](const Batch& other) { return other.texture == glyph.texture; });
    // Inserting may move the vector's contents, so the iterator is taken anew.
    if (batch == mBatches.end()) batch = mBatches.insert(batch, {glyph.texture, {}});
    batch->quads.push_back(Quad::over(glyph.bounds, glyph.texture->regionOf(glyph.pixels), {}));
}

void Label::draw() {
    const float density = View::instance().getScale();
    if (density != mBatchDensity) buildBatches(density);

    Renderer& renderer = Renderer::instance();
    // Must stay in scope until the last batch is drawn.
    const Renderer::TransformScope sharp(stepToPixelGrid(renderer.transform()));
    const Color4B color = displayedColor();
    for (Batch& batch : mBatches) {
        // Colour is written at each draw, so changing it needs no rebuild.
        for (Quad& quad : batch.quads) quad.setColor(color);
        renderer.draw({batch.texture.get()}, batch.quads);
    }
}

}  // namespace engine
