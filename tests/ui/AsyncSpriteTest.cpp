/*
 * Checks a sprite that shows a placeholder while its texture loads in the background. The fixture
 * saves a four-coloured icons.png; a test asks a blue placeholder to load it and calls
 * finishLoading(), which steps the stage until a later request has been answered. quarters() then
 * tells whether placeholder, picture or tinted picture is shown.
 */
#include "ui/AsyncSprite.h"

#include "EffectStage.h"
#include "support/Eventually.h"

using namespace engine;

namespace {

struct BackgroundLoading : EffectStage {
    BackgroundLoading() { quartersImage(64, 64).save(sandbox.package("icons.png"), ImageFormat::Png); }

    AsyncSprite* showPlaceholder() {
        return show(
            AsyncSprite::createWithSprite(Sprite::createWithTexture(textureOf(solidImage(64, 64, {0, 0, 255, 255})))));
    }
    /// Loads end in the order they were asked for.
    void finishLoading() {
        bool finished = false;
        TextureCache::instance().addImageAsync("icons/coin.png", [&](Texture2D*) { finished = true; });
        ASSERT_TRUE(eventually([&] {
            stage.step();
            return finished;
        }));
    }
};

TEST_F(BackgroundLoading, TintsOnlyATextureThatWasWaitedFor) {
    AsyncSprite* sprite = showPlaceholder();
    sprite->setAsyncTexture("icons.png");
    EXPECT_EQ(quarters(), "bbbb");
    finishLoading();
    EXPECT_EQ(quarters(), "....");
    sprite->setAsyncTexture("icons.png");
    EXPECT_EQ(quarters(), "rgbw");

    TextureCache::instance().removeAllTextures();
    sprite->setColor(kRed);
    sprite->setAsyncTexture("icons.png");
    finishLoading();
    // Red as the tint keeps the red and white quarters red and turns green and blue black.
    EXPECT_EQ(quarters(), "r..r");
    EXPECT_EQ(sprite->getChildrenCount(), 1u);
}

TEST_F(BackgroundLoading, FindsASheetsPictureByItsName) {
    // The sheet names no picture, so icons.png has to be found by the sheet's own name.
    sandbox.addToPackage("icons.plist", R"(<plist><dict><key>frames</key><dict>
        <key>all</key><dict><key>frame</key><string>{{0,0},{64,64}}</string></dict></dict></dict></plist>)");
    showPlaceholder()->setAsyncFrame("all", "icons.plist");
    finishLoading();
    EXPECT_EQ(quarters(), "rgbw");
}

TEST_F(BackgroundLoading, DoesNothingWhenItFailsOrItsSpriteIsGone) {
    showPlaceholder()->setAsyncTexture("icons.png");
    showPlaceholder()->setAsyncTexture("missing.png");
    // show() took the first sprite off the scene; draining the pool releases it while its load is
    // pending.
    autoreleasePool::drain();
    finishLoading();
    EXPECT_EQ(quarters(), "bbbb");
    EXPECT_THAT(logged.text(), testing::HasSubstr("missing.png"));
}

}  // namespace
