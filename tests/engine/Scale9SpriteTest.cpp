/*
 * Draws a small picture with coloured edges as a resizable sprite and reads single pixels, to see
 * which parts were stretched.
 */
#include "engine/widgets/Scale9Sprite.h"

#include "engine/render/TextureCache.h"
#include "support/Stage.h"

using namespace engine;

namespace {

/// 30 pixels square: red in the 10 columns on the left, green in the 5 rows at the top, blue everywhere.
SpriteFrame* borderedPicture() {
    Image image(30, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) image.at(x, y) = {uint8_t(x < 10 ? 255 : 0), uint8_t(y < 5 ? 255 : 0), 255, 255};
    }
    Texture2D* texture = TextureCache::instance().addImage(image, "bordered");
    return SpriteFrame::createWithTexture(texture, texture->getBounds());
}

TEST(Scale9Sprite, StretchesAllButItsBorderWhichShrinksWhenItMust) {
    Stage stage(200, 100);
    // The insets 12 and 7 are wider than the red and green edges, 10 and 5, so neither colour may
    // be stretched.
    Scale9Sprite* sprite = stage.add(Scale9Sprite::createWithSpriteFrame(borderedPicture(), Insets{12, 7, 4, 2}));
    sprite->setAnchorPoint({0, 0});
    sprite->setContentSize({200, 100});
    EXPECT_TRUE(looksLike(stage.pixel({9.5f, 95.5f}), {255, 255, 255}));
    EXPECT_TRUE(looksLike(stage.pixel({10.5f, 95.5f}), {0, 255, 255}));
    EXPECT_TRUE(looksLike(stage.pixel({9.5f, 94.5f}), {255, 0, 255}));
    EXPECT_TRUE(looksLike(stage.pixel({198, 1}), {0, 0, 255}));

    // The left border alone is 12 wide, more than the whole sprite, so it has to shrink: red must
    // end between 3.5 and 6.5, and nothing may be drawn past 8.
    sprite->setContentSize({8, 100});
    EXPECT_TRUE(looksLike(stage.pixel({3.5f, 50}), {255, 0, 255}));
    EXPECT_TRUE(looksLike(stage.pixel({6.5f, 50}), {0, 0, 255}));
    EXPECT_TRUE(looksLike(stage.pixel({8.5f, 50}), {0, 0, 0}));
}

}  // namespace
