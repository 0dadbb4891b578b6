/*
 * Covers line breaking, labels drawn with outline fonts and with bitmap fonts, and the loading of
 * both kinds of font. Sizes are compared with exact numbers, and drawn text is checked by the
 * rectangle of its visible pixels, with y pointing up. The bitmap tests write a tiny font of their
 * own into a sandbox, so each expected coordinate follows from its few metrics.
 */
#include <gmock/gmock.h>

#include "engine/base/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/scene/View.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/SystemFont.h"
#include "engine/text/Typeface.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// The rectangle around all pixels that are not black, y up.
Rect inkOf(const Image& picture) {
    // Starts beyond any picture, so the first visible pixel sets it.
    Point low{1e6f, 1e6f};
    Point high;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Image rows run from the top, so the row is turned round to count y from the bottom.
            const Color4B pixel = picture.at(x, picture.height() - 1 - y);
            // Leaves out the faint edge pixels of smoothed letters, which would widen the
            // rectangle.
            if (pixel.r + pixel.g + pixel.b < 64) continue;
            low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
            // Adding one gives the far edge of the pixel, so a single pixel measures 1 by 1.
            high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
        }
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

template <class LabelType>
LabelType* placed(LabelType* label, Point corner) {
    // With the anchor in the lower left corner, the position is the corner of the label's box.
    label->setAnchorPoint({0, 0});
    label->setPosition(corner);
    return label;
}

TEST(LineBreaker, BreaksWhereAReaderExpects) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"ab cd ef", {"ab cd", "ef"}},
        {"abcde   f", {"abcde", "f"}},
        {"a\n\nb\n", {"a", "", "b", ""}},
        {"a bcdefghi", {"a", "bcdef", "ghi"}},
        {"ab-cdef", {"ab-", "cdef"}},
        {"一二三四五六", {"一二三四五", "六"}},
        {"一二三四五。", {"一二三四", "五。"}},
    };
    for (const auto& [text, expected] : cases) {
        const std::u32string letters = decodeUtf8(text);
        std::vector<std::string> lines;
        for (const TextLine& line : breakLines(letters, std::vector<float>(letters.size(), 10), 50)) {
            lines.push_back(encodeUtf8(letters.substr(line.begin, line.end - line.begin)));
        }
        EXPECT_EQ(lines, expected) << text;
    }
    // Even a line narrower than one letter takes one, otherwise breaking would never advance.
    EXPECT_EQ(breakLines(U"ab", {10, 10}, 1).size(), 2u);
}

TEST(LabelTTF, MeasuresAtOnceAndWithoutAContext) {
    LabelTTF* label = LabelTTF::create("月光", "Helvetica", 20);
    // No stage exists in this test, so sizes have to come from the font alone. At size 20 these
    // letters are 20 wide and a line is 26 high.
    EXPECT_EQ(label->getContentSize(), (Size{40, 26}));
    label->setString("月光城\r\n堡");
    // The carriage return and line feed count as one break: two lines, the longer with three
    // letters.
    EXPECT_EQ(label->getContentSize(), (Size{60, 52}));
    label->setDimensions({25, 0});
    // A width of 25 holds one letter, so the four letters take 4 * 26 = 104.
    EXPECT_EQ(label->getContentSize(), (Size{25, 104}));
    label->setFontSize(10);
    // At size 10 two letters fit again: three lines of 13 make 39.
    EXPECT_EQ(label->getContentSize(), (Size{25, 39}));
}

TEST(LabelTTF, AlignsWithinItsBox) {
    Stage stage(200, 100);
    LabelTTF* label = stage.add(placed(LabelTTF::create("国", "", 20, {200, 100}), {0, 0}));
    const Rect topLeft = inkOf(stage.picture());
    EXPECT_LT(topLeft.maxX(), 21);
    // The first line reaches from y 74 to 100, as the text starts at the top of its box.
    EXPECT_GT(topLeft.minY(), 74);

    label->setHorizontalAlignment(TextAlignment::Center);
    label->setVerticalAlignment(VerticalTextAlignment::Center);
    // The free room is 180 by 74 around a letter of 20 by 26; centring moves the ink by half of
    // it, the far corner by all of it.
    EXPECT_EQ(inkOf(stage.picture()).origin, (topLeft.origin + Point{90, -37}));
    label->setHorizontalAlignment(TextAlignment::Right);
    label->setVerticalAlignment(VerticalTextAlignment::Bottom);
    EXPECT_EQ(inkOf(stage.picture()).origin, (topLeft.origin + Point{180, -74}));
}

TEST(LabelTTF, IsAsSharpOnADenseScreenAsTextMadeForItsPixels) {
    Stage stage(300, 150);
    LabelTTF* label = stage.add(placed(LabelTTF::create("Keep 城堡", "", 60), {12, 30}));
    const Image expected = stage.picture();

    // One design unit is now three pixels, so size 20 needs letters made for 60 pixels, not
    // enlarged ones.
    View::instance().setDesignResolutionSize({100, 50});
    label->setFontSize(20);
    // Three times these values is 12.3 and 29.7; the text must snap to the whole pixels 12 and 30
    // to match the first picture.
    label->setPosition({4.1f, 9.9f});
    const Image dense = stage.picture();
    for (size_t i = 0; i < expected.pixels().size(); ++i) {
        ASSERT_NEAR(dense.pixels()[i].r, expected.pixels()[i].r, 8) << "pixel " << i;
    }
    // Guards against two blank pictures passing as equal.
    EXPECT_GT(inkOf(dense).size.width, 250);
}

TEST(LabelTTF, SharesOneDrawCallAndSurvivesAFullGlyphTexture) {
    Stage stage(200, 100);
    stage.add(placed(LabelTTF::create("one", "", 20), {0, 0}));
    stage.add(placed(LabelTTF::create("two", "", 30), {100, 0}));
    const size_t callsBefore = Renderer::instance().drawCalls();
    const Image before = stage.picture();
    // Both sizes draw from the same glyph texture, so nothing forces a second call.
    EXPECT_EQ(Renderer::instance().drawCalls() - callsBefore, 1u);

    std::u32string many;
    // Sixty different letters at size 250 overfill the glyph texture. They stand far above the
    // stage, so the picture changes only if the first labels lose their glyphs.
    for (char32_t letter = U'一'; many.size() < 60; ++letter) many += letter;
    stage.add(placed(LabelTTF::create(encodeUtf8(many), "", 250), {0, 1000}));
    EXPECT_TRUE(stage.picture().pixels() == before.pixels());
}

class BitmapLabel : public testing::Test {
protected:
    BitmapLabel() {
        // A plain white page makes each letter a solid block, so its ink is exactly the rectangle
        // from the font file.
        solidImage(16, 16, {255, 255, 255, 255}).save(mSandbox.package("page.png"), ImageFormat::Png);
        mSandbox.addToPackage("a.fnt", kHeader + kLetter + "kerning first=65 second=65 amount=-2\n");
    }

    // Both texts are initialised before the constructor's body uses them. Their line endings
    // differ, so the parser has to accept both kinds.
    const std::string kHeader = "info size=20\r\ncommon lineHeight=24 base=18\r\npage id=0 file=\"page.png\"\r\n";
    const std::string kLetter = "char id=65 x=2 y=2 width=8 height=10 xoffset=1 yoffset=4 xadvance=12 page=0\n";
    Sandbox mSandbox;
};

TEST_F(BitmapLabel, PlacesKernsAndTintsItsLetters) {
    Stage stage(100, 100);
    LabelBMFont* label = stage.add(placed(LabelBMFont::create("AA", "a.fnt"), {10, 20}));
    // Advances and kerning add up to 12 - 2 + 12 = 22; the height is the line height.
    EXPECT_EQ(label->getContentSize(), (Size{22, 24}));
    // The second letter starts at 10 + 12 - 2 + 1 = 21 and ends at 29, so the ink is 18 wide from
    // 11. Its top is 20 + 24 - 4 = 40, its bottom 30.
    EXPECT_EQ(inkOf(stage.picture()), (Rect{{11, 30}, {18, 10}}));

    label->setColor({255, 0, 0});
    label->setOpacity(128);
    EXPECT_TRUE(looksLike(stage.pixel({14, 35}), {128, 0, 0}));
}

TEST_F(BitmapLabel, TakesMissingLettersFromTheFallbackFont) {
    Stage stage(100, 100);
    LabelBMFont* label = stage.add(placed(LabelBMFont::create("A国", "a.fnt"), {0, 0}));
    // 12 for the bitmap letter plus 20 for the other one, drawn at the size given in the font's
    // info line.
    EXPECT_EQ(label->getContentSize().width, 32);
    // The bitmap letter ends at x 9, so ink this far right comes from the fallback.
    EXPECT_GT(inkOf(stage.picture()).maxX(), 28);
}

TEST_F(BitmapLabel, ReadsAChangedFontAfterAPurge) {
    LabelBMFont* label = LabelBMFont::create("A", "a.fnt");
    mSandbox.addToPackage("a.fnt", kHeader + "char id=65 xadvance=30\n");
    BitmapFont::purgeCachedData();
    // The existing label keeps the font it was made with; the purge affects labels created later.
    EXPECT_NE(label->getContentSize().width, 30);
    EXPECT_EQ(LabelBMFont::create("A", "a.fnt")->getContentSize().width, 30);
}

TEST_F(BitmapLabel, ABrokenFontGivesOneLogLineAndNoLabel) {
    mSandbox.addToPackage("junk.png", "junk");
    // In turn: no font data at all, no letters, a letter on an undeclared page, and a page whose
    // image is unreadable. The last is reported under the image's name, not the font's.
    const std::pair<std::string, const char*> cases[] = {
        {"junk", "bad.fnt"},
        {kHeader, "bad.fnt"},
        {kHeader + "char id=65 page=3\n", "bad.fnt"},
        {"page id=0 file=\"junk.png\"\n" + kLetter, "junk.png"},
    };
    LogCapture log;
    for (const auto& [content, culprit] : cases) {
        mSandbox.addToPackage("bad.fnt", content);
        EXPECT_EQ(LabelBMFont::create("A", "bad.fnt"), nullptr) << content;
        EXPECT_THAT(log.take(), testing::AllOf(HasSubstr(culprit), testing::Contains('\n').Times(1)));
    }
    mSandbox.addToPackage("bad.ttf", "junk");
    EXPECT_EQ(LabelTTF::create("A", "bad.ttf", 20), nullptr);
    EXPECT_THAT(log.take(), HasSubstr("bad.ttf"));
}

TEST(Typeface, IsLoadedOnceHoweverItsPathIsSpelled) {
    const Typeface* face = Typeface::named(kSystemFont);
    ASSERT_NE(face, nullptr);
    // These prefixes lead to the same file, and the equal pointer shows that no second copy was
    // loaded.
    for (const std::string prefix : {"/", "/.", "/usr/.."}) EXPECT_EQ(Typeface::named(prefix + kSystemFont), face);
}

}  // namespace
