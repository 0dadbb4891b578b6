/*
 * Sets flattened HTML as positioned labels and sprites. The constructor measures every run,
 * filling one advance for each letter. Setting then breaks the lines, fixes the page width and
 * stacks the lines downwards from y = 0, with the page height growing as it goes. Runs are held by
 * pointer and letters by view, so the text must outlive the typesetter.
 */
#include "engine/text/HtmlTypesetter.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/HtmlText.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/TrueTypeFont.h"

namespace engine {
namespace {

/// The run's picture at the size asked for; with one side given it keeps its shape. Null when it cannot be loaded.
Ref<Node> pictureOf(const HtmlText::Run& run) {
    Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrameCache::instance().frameOrImage(run.picture));
    if (!sprite) return nullptr;
    const float scaleX = run.pictureSize.width / sprite->getContentSize().width;
    const float scaleY = run.pictureSize.height / sprite->getContentSize().height;
    // A side not given has scale 0 and borrows the other's: width 32 for a picture 64 wide scales
    // both by 0.5. With neither given the picture keeps its own size.
    if (scaleX > 0 || scaleY > 0) {
        sprite->setScaleX(scaleX > 0 ? scaleX : scaleY);
        sprite->setScaleY(scaleY > 0 ? scaleY : scaleX);
    }
    return sprite;
}

class Typesetter {
public:
    // Advances start at 0, which is what the letters of a skipped run keep.
    explicit Typesetter(const HtmlText& text) : mLetters(text.letters), mAdvances(text.letters.size()) {
        for (const HtmlText::Run& run : text.runs) measure(run);
    }

    HtmlPage set(float width) {
        const std::vector<TextLine> lines = breakLines(mLetters, mAdvances, width);
        mPage.size.width = width;
        // The final width must be known before the first line is set, because alignment shares out
        // what is left of it. A long word can make the page wider than asked.
        for (const TextLine& line : lines) mPage.size.width = std::max(mPage.size.width, line.width);
        for (const TextLine& line : lines) setLine(line);
        return std::move(mPage);
    }

private:
    struct MeasuredRun {
        const HtmlText::Run* run;
        Ref<Font> font;
        Ref<Node> picture;
        float ascent;
        float descent;
    };

    /// A run whose font or picture is broken takes no room.
    void measure(const HtmlText::Run& run) {
        // A picture needs the font as well, for the descent it stands on.
        const Ref<Font> font = TrueTypeFont::load(run.style.fontName, run.style.fontSize, run.style.bold);
        if (!font) return;
        const float descent = font->lineHeight() - font->ascent();
        if (run.picture.empty()) {
            for (size_t i = run.begin; i < run.end; ++i) {
                // The last letter gets no neighbour, since the next run may be in another font.
                mAdvances[i] = font->advance(mLetters[i], i + 1 < run.end ? mLetters[i + 1] : 0);
            }
            mRuns.push_back({&run, font, nullptr, font->ascent(), descent});
        } else if (const Ref<Node> picture = pictureOf(run)) {
            const Size size = picture->boundingBox().size;
            mAdvances[run.begin] = size.width;
            // The picture's bottom lines up with the bottom of the letters: 40 high with a descent
            // of 6, it rises 34 above the baseline.
            mRuns.push_back({&run, font, picture, size.height - descent, descent});
        }
    }

    void setLine(const TextLine& line) {
        // An empty line is as high as the break that ends it.
        const size_t end = std::max(line.end, line.begin + 1);
        // Runs lie in text order, so both ends of the line's share are found by bisection.
        const auto first = std::partition_point(mRuns.begin(), mRuns.end(),
                                                [&](const MeasuredRun& each) { return each.run->end <= line.begin; });
        const auto last =
            std::partition_point(first, mRuns.end(), [&](const MeasuredRun& each) { return each.run->begin < end; });
        // Nothing measured lies here, as after a final break or when fonts failed to load; the
        // line adds no height.
        if (first == last) return;

        float ascent = 0;
        float descent = 0;
        for (auto each = first; each != last; ++each) {
            ascent = std::max(ascent, each->ascent);
            descent = std::max(descent, each->descent);
        }
        Point pen{(mPage.size.width - line.width) * shareBefore(first->run->style.alignment),
                  -mPage.size.height - ascent};
        mPage.size.height += ascent + descent;
        if (line.begin == line.end) return;
        for (auto each = first; each != last; ++each) pen.x += place(*each, line, pen);
    }

    /// Adds what the line holds of the run, and returns its width.
    float place(const MeasuredRun& measured, const TextLine& line, Point pen) {
        // A picture is a single letter and lands on one line, so its node is used once. A text run
        // may span lines and gets a new label on each.
        const Ref<Node> node = measured.picture ? measured.picture : labelOf(measured, line);
        node->setAnchorPoint({0, 0});
        // The pen is on the baseline, while the node is anchored at its bottom, one descent lower.
        node->setPosition({pen.x, pen.y - measured.descent});
        mPage.pieces.push_back({node, measured.run->style.id});
        return node->boundingBox().size.width;
    }

    Ref<Node> labelOf(const MeasuredRun& measured, const TextLine& line) const {
        const HtmlStyle& style = measured.run->style;
        const size_t begin = std::max(measured.run->begin, line.begin);
        const size_t end = std::min(measured.run->end, line.end);
        const auto label = makeRef<LabelTTF>(measured.font, style.fontName, style.fontSize, style.bold);
        label->setString(encodeUtf8(mLetters.substr(begin, end - begin)));
        label->setColor(style.color);
        return label;
    }

    std::u32string_view mLetters;
    std::vector<float> mAdvances;
    std::vector<MeasuredRun> mRuns;
    HtmlPage mPage;
};

}  // namespace

HtmlPage typeset(const HtmlText& text, float width) { return Typesetter(text).set(width); }

}  // namespace engine
