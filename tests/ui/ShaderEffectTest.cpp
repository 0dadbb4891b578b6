/*
 * Checks the sprite effects by drawing them into a 64 by 64 frame and reading pixels back. A test
 * typically hands a four-coloured picture or a white block to an effect and shows the result in
 * the middle, where quarters() or a probed pixel tells what the shader did. Others look at a
 * missing shader or texture, a return to the foreground, and the state in which a capture leaves
 * its source node.
 */
#include "EffectStage.h"
#include "engine/base/NotificationCenter.h"
#include "support/JavaHost.h"
#include "ui/effects/BlurSprite.h"
#include "ui/effects/CoverSprite.h"
#include "ui/effects/GraySprite.h"
#include "ui/effects/InverseColorEffect.h"
#include "ui/effects/LightSweep.h"
#include "ui/effects/RadialBlur.h"
#include "ui/effects/StrokeSprite.h"

using namespace engine;
using testing::HasSubstr;

namespace {

using ShaderEffect = EffectStage;

/// Transparent but for an opaque white rectangle; y counts down.
Image blockIn(int side, int left, int top, int right, int bottom) {
    Image image(side, side);
    // The right and bottom bounds are exclusive, one past the last white pixel.
    for (int y = top; y < bottom; ++y) std::fill_n(&image.at(left, y), right - left, Color4B{255, 255, 255, 255});
    return image;
}

TEST_F(ShaderEffect, AGreyMaskIsGreyAndUpright) {
    stage.add(GraySpriteMgr::createGrayMask(spriteOf(quartersImage(64, 64)), kFrameSize));
    int darker = 0;
    // Blue, red, green, white: each has to be brighter than the one before. A capture that came
    // out upside down would swap blue with red and break the order.
    for (const Point byBrightness : {Point{16, 16}, {16, 48}, {48, 48}, {48, 16}}) {
        const Color4B grey = stage.pixel(byBrightness);
        EXPECT_TRUE(looksLike(grey, {grey.r, grey.r, grey.r}, 0));
        EXPECT_GT(grey.r, std::exchange(darker, grey.r));
    }
}

TEST_F(ShaderEffect, AMissingOrBrokenShaderIsLoggedAndTheSpriteDrawsPlainly) {
    const auto showMask = [&] { show(GraySpriteMgr::createGrayMask(spriteOf(quartersImage(64, 64)), kFrameSize)); };
    // Replaces the demo's shader before the mask is made; the log has to name the file and quote
    // the faulty word.
    sandbox.addToPackage("shader/graysprite.sha", "void main() { gl_FragColor = nonsense; }");
    showMask();
    EXPECT_THAT(logged.take(), testing::ContainsRegex("graysprite.sha.*nonsense"));
    EXPECT_EQ(quarters(), "rgbw");

    std::remove(sandbox.package("shader/graysprite.sha").c_str());
    showMask();
    EXPECT_THAT(logged.take(), HasSubstr("graysprite.sha"));
    EXPECT_EQ(quarters(), "rgbw");
}

TEST_F(ShaderEffect, NothingToCaptureGivesNull) {
    for (Sprite* nothing : {Sprite::create(), static_cast<Sprite*>(nullptr)}) {
        EXPECT_FALSE(GraySpriteMgr::createGrayMask(nothing, {0, 10}));
        EXPECT_FALSE(BlurSpriteMgr::createHighBlur(nothing, {10, 0}));
        EXPECT_FALSE(StrokeSprite::createStroke(nothing, 0));
        EXPECT_FALSE(StrokeSprite::createInnerStroke(nothing, 0));
        EXPECT_FALSE(InverseColorEffect::generateInverseColorSpriteByNode(nothing, {}));
        EXPECT_FALSE(RadialBlurEffect::generateRadialEffectByNode(nothing, stage.add(Node::create())));
    }
}

TEST_F(ShaderEffect, ASpriteShaderRebuildsInTheForeground) {
    struct Flat : SpriteShader {
        const char* getShaderFile() const override { return "flat.sha"; }
        void initUniforms(const ShaderProgram&) override {}
        void setUniforms(const ShaderProgram&) const override {}
    };
    sandbox.addToPackage("flat.sha", "void main() { gl_FragColor = vec4(1.0); }");
    show(create<Flat>())->initWithTexture(textureOf(quartersImage(64, 64)), {{0, 0}, kFrameSize});
    makeRef<Flat>();  // An observer that is gone by then.

    // The new source must not show until the notification makes the sprite rebuild its program.
    sandbox.addToPackage("flat.sha", "void main() { gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0); }");
    EXPECT_EQ(quarters(), "wwww");
    NotificationCenter::instance().postNotification("event_come_to_foreground");
    EXPECT_EQ(quarters(), "rrrr");
}

TEST_F(ShaderEffect, AnOutlineLiesEightPixelsAroundTheShape) {
    Sprite* sprite = spriteOf(blockIn(40, 0, 0, 20, 20));  // In the frame, x from 12 to 32 and y from 32 to 52.
    sprite->setAnchorPoint({0, 0});
    for (const auto& [type, color] : {std::pair{28002, Color3B{33, 184, 255}}, {28006, {255, 137, 245}}}) {
        // The size is 40 plus 8 on both sides. The last of the far points is 7 right of and 8
        // below the block's corner, more than 10 away, so the outline's corners must be round.
        EXPECT_EQ(show(StrokeSprite::createStroke(sprite, type))->getContentSize(), (Size{56, 56}));
        for (const Point near : {Point{5, 42}, {38, 42}, {22, 25}, {22, 58}}) {
            EXPECT_TRUE(looksLike(stage.pixel(near), color));
        }
        for (const Point far : {Point{42, 42}, {22, 22}, {39, 24}}) EXPECT_TRUE(looksLike(stage.pixel(far), kBlack));
    }

    sprite->setScale(2);
    const Sprite* inner = StrokeSprite::createInnerStroke(sprite, 0);
    // One more pixel on both sides of the 40, then the 8 of the outline. The scale is handed on
    // and not worked into the size.
    EXPECT_EQ(inner->getContentSize(), (Size{42 + 16, 42 + 16}));
    EXPECT_EQ(inner->getScale(), 2);
}

TEST_F(ShaderEffect, TheInverseCaptureIsANegativeAndLeavesTheNodeAsItWas) {
    Sprite* sprite = spriteOf(quartersImage(64, 64));
    sprite->setPosition({0, 0});
    sprite->setTextureRect({{0, 0}, {64, 48}});
    sprite->setContentSize(kFrameSize);  // Leaves the top transparent.
    show(InverseColorEffect::generateInverseColorSpriteByNode(sprite, {0, 0}));
    EXPECT_TRUE(looksLike(stage.pixel({16, 40}), {0, 255, 255}));
    // The lower 16 of the 48 rows are blue, whose negative is yellow. The transparent top must
    // stay clear and not turn white.
    EXPECT_TRUE(looksLike(stage.pixel({16, 8}), {255, 255, 0}));
    EXPECT_TRUE(looksLike(stage.pixel({16, 56}), kBlack));

    show(sprite);
    EXPECT_TRUE(looksLike(stage.pixel({16, 40}), kRed));
}

TEST_F(ShaderEffect, TheDeviceDecidesHowFarABlurSpreadsAnEdge) {
    JavaHost host;
    // The first part of a device's answer is matched with the key column. Key 4 gives a reach of 5
    // at 1.5 and of 10 at 2; without a third part, with 0.4 as the third, or with the row of type
    // 7, it stays at 3.
    sandbox.addToPackage("AndroidDevices.txt", "id key x y type\n1 4 1.5 0 2\n2 4 9 0 3\n3 8 9 0 7\n");
    Sprite* turned = spriteOf(quartersImage(64, 64));
    turned->setRotation(90);

    const std::pair<const char*, int> reachByDevice[] = {
        {"4#2", 3}, {"4#1#0.4", 3}, {"8#1#1", 3}, {"4#1.5#1.0#more", 5}, {"4#2#1", 10}};
    for (const auto& [device, reach] : reachByDevice) {
        host.answer("getDeviceInfo", device);
        show(BlurSpriteMgr::createBlurSprite(turned, kFrameSize));
        // Upright although the node is turned: the capture leaves out the rotation, which must be
        // back afterwards.
        EXPECT_EQ(quarters(), "rgbw");
        const Image frame = stage.picture();
        // Pins the reach down: with 3, green has leaked to x 29 but not to 28.
        EXPECT_GT(frame.at(32 - reach, 8).g, 2) << device;
        EXPECT_LE(frame.at(31 - reach, 8).g, 2) << device;
        EXPECT_GT(frame.at(8, 32 - reach).b, 2) << device;
    }
    EXPECT_EQ(turned->getRotation(), 90);
    EXPECT_EQ(turned->getPosition(), kMiddle);
    EXPECT_EQ(turned->getAnchorPoint(), (Point{0.5f, 0.5f}));
}

TEST_F(ShaderEffect, ARadialBlurStreaksAwayFromItsCentre) {
    const Image bar = blockIn(64, 40, 0, 48, 32);
    Node* centre = stage.add(Node::create());
    centre->setPosition({64, 48});
    // The centre lies right of the bar, which spans x 40 to 48, so the streak runs left. Without a
    // centre node the middle of the picture takes that part and the streak runs right.
    show(RadialBlurEffect::generateRadialEffectByNode(spriteOf(bar), centre));
    EXPECT_GT(stage.pixel({38, 48}).r, 40);
    EXPECT_EQ(stage.pixel({49, 48}).r, 0);

    show(RadialBlurEffect::generateRadialSpriteByTex(textureOf(bar)));
    EXPECT_EQ(stage.pixel({38, 48}).r, 0);
    EXPECT_GT(stage.pixel({49, 48}).r, 40);
    EXPECT_EQ(stage.pixel({44, 16}).r, 0);

    show(RadialBlurSprite::create())->setTexture(textureOf(bar));
    EXPECT_GT(stage.pixel({49, 48}).r, 40);
}

TEST_F(ShaderEffect, ACoverLiesOverItsBaseUntilReplaced) {
    Texture2D* base = textureOf(quartersImage(64, 64));
    // Held by a Ref and not autoreleased, so that the count at the end shows whether the sprite
    // has let go of it.
    const auto cover = Texture2D::fromImage(blockIn(64, 0, 0, 32, 32));
    auto* sprite = show(create<CoverSprite>());
    EXPECT_FALSE(sprite->initWithTexture(nullptr, cover.get(), base->getBounds()));
    ASSERT_TRUE(sprite->initWithTexture(base, cover.get(), base->getBounds()));
    EXPECT_EQ(quarters(), "wgbw");

    sprite->initWithTexture(base, nullptr, base->getBounds());
    EXPECT_EQ(quarters(), "rgbw");
    EXPECT_EQ(cover->referenceCount(), 1);
}

TEST_F(ShaderEffect, ASweepLightsOnlyTheShapeOfItsTarget) {
    Sprite* target = stage.add(spriteOf(blockIn(32, 0, 0, 32, 16)));
    // Blue has no red of its own, so red in a pixel comes from the sweep.
    target->setColor(kBlue);
    target->setScale(2);
    LightSweepSprite* sweep = LightSweep::createLightSweep(target);
    target->addChild(sweep);
    sweep->setPosition({16, 16});
    EXPECT_GT(stage.pixel({36, 40}).r, 150);
    EXPECT_TRUE(looksLike(stage.pixel({36, 24}), kBlack));

    target->setScale(1);
    // The target now spans x 16 to 48, so the sweep sits on its right edge and may light 46 but
    // not 50.
    sweep->setPosition({32, 16});
    EXPECT_GT(stage.pixel({46, 36}).r, 100);
    EXPECT_TRUE(looksLike(stage.pixel({50, 36}), kBlack));
}

TEST_F(ShaderEffect, AJewelsSweepPassesFlickersWaitsAndGoesWithTheJewel) {
    Sprite* jewel = stage.add(spriteOf(blockIn(32, 0, 0, 32, 32)));
    LightSweep::createLSforJewel(jewel);
    const Weak<Node> sweep = jewel->getChildByTag(11001);
    EXPECT_EQ(sweep->getPosition(), (Point{-20, 16}));

    stage.run(0.5f);
    EXPECT_FALSE(sweep->isVisible());
    EXPECT_EQ(jewel->getChildrenCount(), 2u) << "the star";
    // The sweep stays hidden through these 179 frames, in which the star goes; the next frame
    // begins a new pass, at x 0 instead of -20.
    stage.run(179 * Stage::kFrameSeconds);
    EXPECT_FALSE(sweep->isVisible());
    EXPECT_EQ(jewel->getChildrenCount(), 1u);
    stage.step();
    EXPECT_TRUE(sweep->isVisible());
    EXPECT_EQ(sweep->getPosition(), (Point{0, 16}));

    // Not a child of the jewel, so it outlives it and has to finish its pass without a target.
    const Ref<Node> stray = LightSweep::createLightSweepForMoney(jewel);
    jewel->removeFromParent();
    stage.run(1);
    EXPECT_FALSE(sweep);
    EXPECT_FALSE(stray->isVisible()) << "it has passed where its target was";
}

TEST_F(ShaderEffect, ASettingSwitchesSweepsOff) {
    // The flag governs both ways to a sweep: the jewel's, which adds a child by itself, and
    // createLightSweep, which returns one.
    sandbox.addToPackage("Varible.txt", "Money_LightSweep_Flag = 0\n");
    Sprite* jewel = spriteOf(blockIn(32, 0, 0, 32, 32));
    LightSweep::createLSforJewel(jewel);
    EXPECT_EQ(jewel->getChildrenCount(), 0u);
    EXPECT_FALSE(LightSweep::createLightSweep(jewel));
}

}  // namespace
