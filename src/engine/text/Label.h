#pragma once

#include <string>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaker.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

/// A node that shows a UTF-8 text in its colour, anchored at its centre: what `LabelTTF` and `LabelBMFont` have in
/// common. Every change takes effect on the content size at once. Only drawing needs a GL context.
class Label : public Node {
public:
    const std::string& getString() const { return mString; }
    void setString(const std::string& text);

    /// The box that the text wraps and is aligned in, which is the content size. A side of 0 follows the text.
    /// Lines that do not fit the height are drawn all the same.
    void setDimensions(Size dimensions);

    void setHorizontalAlignment(TextAlignment alignment);
    void setVerticalAlignment(VerticalTextAlignment alignment);

    void draw() override;

protected:
    explicit Label(Ref<Font> font);

    void setFont(Ref<Font> font);

private:
    /// The letters that lie in one texture.
    struct Batch {
        Ref<Texture2D> texture;
        std::vector<Quad> quads;
    };

    void layOut();
    void buildBatches(float pixelsPerPoint);
    void addGlyph(const Glyph& glyph);

    Ref<Font> mFont;
    std::string mString;
    Size mDimensions;
    TextAlignment mAlignment = TextAlignment::Left;
    VerticalTextAlignment mVerticalAlignment = VerticalTextAlignment::Top;

    std::u32string mLetters;
    std::vector<float> mAdvances;
    std::vector<TextLine> mLines;
    Size mBox;

    std::vector<Batch> mBatches;
    float mBatchDensity = 0;  ///< The pixels to a point that the batches are made for; 0 when they are out of date.
};

/// The part of a line's spare width that lies to its left.
constexpr float shareBefore(TextAlignment alignment) { return static_cast<float>(alignment) / 2; }

}  // namespace engine
