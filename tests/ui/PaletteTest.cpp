/*
 * Checks that indexed PNGs keep their palette and look like plain RGBA textures when drawn. The
 * fixture puts a half clear and a fully clear pixel into a four-coloured picture, which makes six
 * entries, and saves it under three names. How the cache stores a picture depends on its name and
 * on whether the palette program was built before the load.
 */
#include "EffectStage.h"

using namespace engine;

namespace {

struct PaletteImages : EffectStage {
    PaletteImages() {
        picture.at(5, 5) = {200, 100, 50, 128};
        picture.at(6, 5) = {200, 100, 50, 0};
        for (const char* name : {"game/early.png", "game/listed.png", "unlisted.png"}) {
            sandbox.addToPackage(name, indexedPng(picture));
        }
    }

    Image picture = quartersImage(31, 30);
    TextureCache& cache = TextureCache::instance();
};

TEST_F(PaletteImages, KeepTheirIndicesAndPremultipliedColours) {
    setImgPaletteEnable(true);
    const Palette palette = Image::load("game/listed.png", PaletteUse::Keep)->palette().value();
    EXPECT_EQ(palette.entryCount, 6);
    EXPECT_EQ(palette.indices.size(), 31u * 30);
    EXPECT_EQ(palette.indices.back(), 5);
    // Premultiplied: 200 * 128 / 255 is 100. Entries follow first appearance, so the half clear
    // pixel comes after red and green.
    EXPECT_EQ(palette.colors[2], (Color4B{100, 50, 25, 128}));
    EXPECT_EQ(palette.colors[3], Color4B{});
    EXPECT_EQ(palette.colors[6], Color4B{});
}

TEST_F(PaletteImages, LookLikeTheirRgbaFormAtAQuarterOfTheBytes) {
    EXPECT_FALSE(cache.buildPaletteProgram("void main() { broken }"));
    Texture2D* rgba = cache.addImage("game/early.png");
    ASSERT_TRUE(cache.buildPaletteProgram(FileUtils::instance().getFileData("shader/palette.sha").value()));
    Texture2D* indexed = cache.addImage("game/listed.png");
    // One byte instead of four for a pixel, plus 256 colours of four bytes.
    EXPECT_EQ(indexed->getByteCount(), rgba->getByteCount() / 4 + 1024);
    EXPECT_EQ(cache.addImage("unlisted.png")->getByteCount(), rgba->getByteCount());

    const auto enlarged = [&](Texture2D* texture) {
        // Scaling by 1.7 samples between pixels, where blending indices instead of colours would
        // show.
        show(Sprite::createWithTexture(texture))->setScale(1.7f);
        return stage.picture().pixels();
    };
    const auto expected = enlarged(rgba), actual = enlarged(indexed);
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(looksLike(actual[i], {expected[i].r, expected[i].g, expected[i].b}, 3)) << i;
    }
}

}  // namespace
