/*
 * Draws small scenes on a 64 by 64 stage and compares the resulting pixels. Most checks reduce the
 * picture to four letters, one per quarter, read from the upper left to the lower right, with a
 * dot where nothing was drawn. Nodes are changed between checks and the stage is drawn again, so
 * later expectations build on the earlier settings.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/View.h"
#include "support/Stage.h"

using namespace engine;

namespace {

constexpr Rect kWholeFrame{{0, 0}, {64, 64}};

struct Clip : Node {
    void drawTree() override {
        // The scope lasts until drawTree returns, so it clips this node's whole subtree but not
        // the siblings drawn after it.
        const Renderer::ClipScope scope({{0, 0}, getContentSize()});
        Node::drawTree();
    }
};

struct DrawingTest : testing::Test {
    static Sprite* spriteOf(const Image& image) {
        Sprite* sprite = Sprite::createWithTexture(Texture2D::fromImage(image).get());
        sprite->setPosition({32, 32});
        return sprite;
    }
    std::string quarters() { return quartersOf(stage.picture(), kWholeFrame); }

    Stage stage{64, 64};
};

TEST_F(DrawingTest, ASpriteIsUprightUntilFlippedTurnedOrCropped) {
    Sprite* sprite = stage.add(spriteOf(quartersImage(64, 64)));
    EXPECT_EQ(quarters(), "rgbw");
    sprite->setFlipX(true);
    EXPECT_EQ(quarters(), "grwb");
    sprite->setFlipX(false);
    sprite->setFlipY(true);
    EXPECT_EQ(quarters(), "bwrg");
    sprite->setFlipY(false);
    // Positive angles turn clockwise: the blue lower left quarter moves to the upper left.
    sprite->setRotation(90);
    EXPECT_EQ(quarters(), "brwg");
    sprite->setRotation(0);
    // Texture rectangles count y from the top, so this keeps the lower half of the image. The
    // anchor at the bottom edge then puts it on the upper half of the stage.
    sprite->setTextureRect({{0, 32}, {64, 32}});
    sprite->setAnchorPoint({0.5f, 0});
    EXPECT_EQ(quarters(), "bw..");
}

TEST_F(DrawingTest, TintsAndBlendsInTreeOrder) {
    // Both nodes lie at the same depth, and tree order must still decide which one covers the
    // other.
    Director::instance().setDepthTest(true);
    Sprite* sprite = stage.add(spriteOf(solidImage(64, 64, {255, 255, 255, 128})));
    sprite->setColor(kRed);
    // The negative order draws the blue layer before its parent, so red at alpha 128 mixes over
    // it: 128 red and 127 blue.
    sprite->addChild(LayerColor::create({0, 0, 255, 255}), -1);
    EXPECT_TRUE(looksLike(stage.pixel({32, 32}), {128, 0, 127}));
    // The two alphas multiply: 128 * 128 / 255 is about 64, which leaves 191 of the blue.
    sprite->setOpacity(128);
    EXPECT_TRUE(looksLike(stage.pixel({32, 32}), {64, 0, 191}));
    sprite->setBlendFunc(kBlendAdditive);
    EXPECT_TRUE(looksLike(stage.pixel({32, 32}), {64, 0, 255}));
    sprite->setColor(kWhite);
    // The opacity now reaches the child as well: blue drops to 128, and the white sprite adds 64
    // to every channel, giving 192.
    sprite->setTintsChildren(true);
    EXPECT_TRUE(looksLike(stage.pixel({32, 32}), {64, 64, 192}));
}

TEST_F(DrawingTest, MoreSpritesThanOneBatchHoldsAreAllDrawn) {
    Texture2D* texture = spriteOf(solidImage(1, 1, {0, 255, 0, 255}))->getTexture();
    Sprite* last = nullptr;
    for (int i = 0; i < 1500; ++i) last = stage.add(Sprite::createWithTexture(texture));
    // The last sprite alone covers the checked pixel, so it would stay black if the second batch
    // were lost.
    last->setPosition({10.5f, 10.5f});

    const size_t before = Renderer::instance().drawCalls();
    EXPECT_TRUE(looksLike(stage.pixel({10, 10}), kGreen));
    EXPECT_EQ(Renderer::instance().drawCalls() - before, 2u);
}

TEST_F(DrawingTest, ClipsNestAndFollowTheDesignResolution) {
    View::instance().setDesignResolutionSize({32, 64});  // Twice as large, and cropped to y from 16 to 48.
    Node* left = stage.add(create<Clip>());
    left->setContentSize({16, 64});
    Node* top = create<Clip>();
    top->setContentSize({32, 32});
    top->setPosition({0, 32});
    left->addChild(top);
    Node* fill = LayerColor::create({255, 0, 0, 255});
    // The fill is far larger than both clips, so the visible red shows exactly where they overlap:
    // x 0 to 16 and, after cropping, y 32 to 48.
    fill->setScale(10);
    top->addChild(fill);
    EXPECT_EQ(quarters(), "r...");

    // Added after the clips, this layer must not be cut by them. Its visible part, y 16 to 32,
    // fills the lower half of the stage.
    stage.add(LayerColor::create({0, 0, 255, 255}, {32, 32}));
    EXPECT_EQ(quarters(), "r.bb");
}

TEST_F(DrawingTest, ARenderTextureTakesAnAreaUprightWithItsClips) {
    Node* clip = create<Clip>();
    clip->setContentSize({64, 32});
    clip->addChild(spriteOf(quartersImage(64, 64)));

    // The fraction is cut off, so the texture is 32 pixels wide and the 64 by 64 area is drawn at
    // half size.
    const auto half = RenderTexture::withSize({32.9f, 32});
    half->draw(*clip, kWholeFrame);
    const Image image = half->toImage();
    EXPECT_EQ(image.width(), 32);
    EXPECT_EQ(quartersOf(image, {{0, 0}, {32, 32}}), "..bw");
    EXPECT_EQ(image.at(0, 0).a, 0);
    // The clip was never added to the stage, and drawing into the texture must leave the screen
    // untouched.
    EXPECT_EQ(quarters(), "....");

    for (Size unusable : {Size{0.5f, 10}, {10, -1}, {1e12f, 10}}) EXPECT_FALSE(RenderTexture::withSize(unusable));
}

TEST_F(DrawingTest, ASegmentIsAsThickAsItsRadiusSays) {
    stage.add(DrawNode::create())->drawSegment({10, 10}, {50, 50}, 3, {0, 1, 0, 1});
    // Distance from the diagonal decides: 3 / √2 is about 2.1 and inside the radius of 3, 5 / √2
    // is about 3.5 and outside. The last point lies about 7 beyond the end.
    EXPECT_TRUE(looksLike(stage.pixel({30, 33}), kGreen));
    EXPECT_TRUE(looksLike(stage.pixel({30, 35}), kBlack));
    EXPECT_TRUE(looksLike(stage.pixel({55, 55}), kBlack));
}

}  // namespace
