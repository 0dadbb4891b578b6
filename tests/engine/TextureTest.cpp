/*
 * Saves pictures and frame sheets into a sandbox, loads them through the engine's caches and
 * checks pixels, memory use and log output. The damaged files are made from good ones, whose bytes
 * `savePicture` returns. Quarters are named by their colours in the order top left, top right,
 * bottom left, bottom right, so a turned or mirrored picture shows up as another order of letters.
 */
#include <gmock/gmock.h>

#include "engine/files/Disk.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

using namespace engine;

namespace {

struct TextureTest : testing::Test {
    std::string savePicture(const std::string& name, const Image& image, ImageFormat format = ImageFormat::Png) {
        EXPECT_TRUE(image.save(sandbox.package(name), format));
        return disk::read(sandbox.package(name)).value();
    }
    // The sheet doesn't name its picture, so the loader has to find it by the name of the sheet:
    // `art/sheet.plist` goes with `art/sheet.png`.
    void saveSheet(const std::string& name, const std::string& frames) {
        sandbox.addToPackage(name, "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
    }
    void expectOneLineAbout(const std::string& name) {
        // The pattern must match the whole log, so a second line fails the test as well as a
        // missing one.
        EXPECT_THAT(logged.take(), testing::MatchesRegex("[^\n]*" + name + "[^\n]*\n"));
    }

    Sandbox sandbox;
    Stage stage{64, 64};
    LogCapture logged;
    TextureCache& textures = TextureCache::instance();
    SpriteFrameCache& frames = SpriteFrameCache::instance();
};

TEST_F(TextureTest, PicturesSurviveSavingAndLoading) {
    for (ImageFormat format : {ImageFormat::Png, ImageFormat::Jpeg}) {
        // Without an extension in the name, the format has to be told from the content.
        savePicture("picture", quartersImage(33, 21), format);
        EXPECT_EQ(quartersOf(Image::load("picture").value(), {{0, 0}, {33, 21}}), "rgbw");
    }
    savePicture("glass.png", solidImage(1, 1, {255, 100, 0, 128}));
    // Colours come back multiplied by their alpha: 100 * 128 / 255 is about 50.
    EXPECT_TRUE(looksLike(Image::load("glass.png")->at(0, 0), {128, 50, 0}, 1));
}

TEST_F(TextureTest, ABrokenPictureGivesOneLogLineAndNull) {
    const std::string png = savePicture("good.png", quartersImage(64, 64));
    const std::string jpeg = savePicture("good.jpg", quartersImage(64, 64), ImageFormat::Jpeg);
    std::string hugeJpeg = jpeg;
    // In a JPEG, two bytes of marker, two of length and one of precision come before the height
    // and width. Both become 61680, far more than the data holds.
    hugeJpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\xF0\xF0\xF0\xF0");

    for (const std::string& bytes : {std::string(), std::string("text"), png.substr(0, png.size() / 2),
                                     jpeg.substr(0, 30), jpeg.substr(0, jpeg.size() - 60), hugeJpeg}) {
        // The same name is used each time, so a failed load must not be remembered, or the next
        // one would log nothing.
        sandbox.addToPackage("broken.png", bytes);
        EXPECT_EQ(Sprite::create("broken.png"), nullptr);
        expectOneLineAbout("broken.png");
    }
}

TEST_F(TextureTest, ASheetsFramesMayBeTurnedAndTrimmed) {
    savePicture("art/sheet.png", quartersImage(32, 64));
    saveSheet("art/sheet.plist", R"(
        <key>turned</key><dict><key>frame</key><string>{{0,0},{64,32}}</string><key>rotated</key><true/></dict>
        <key>trimmed</key><dict><key>frame</key><string>{{0, 16}, {32, 32}}</string>
            <key>offset</key><string>{16,16}</string><key>sourceSize</key><string>{64,64}</string></dict>)");
    ASSERT_TRUE(frames.addSpriteFramesWithFile("art/sheet.plist"));

    Sprite* sprite = stage.add(Sprite::createWithSpriteFrameName("turned"));
    sprite->setPosition({32, 32});
    // The frame is 64 by 32 but stored turned clockwise, as 32 by 64. Turning it back brings the
    // right column, green over white, to the top row.
    EXPECT_EQ(quartersOf(stage.picture(), {{0, 16}, {64, 32}}), "gwrb");

    sprite->setDisplayFrame(frames.spriteFrameByName("trimmed"));
    EXPECT_EQ(sprite->getContentSize(), (Size{64, 64}));
    // The trimmed part lies 16 right of and 16 above the middle of its 64 by 64 source, which is
    // the top right quarter of the stage.
    EXPECT_EQ(quartersOf(stage.picture(), {{32, 0}, {32, 32}}), "rgbw");
    sprite->setFlipX(true);
    // Flipping mirrors the offset too, so the part moves to the left half.
    EXPECT_EQ(quartersOf(stage.picture(), {{0, 0}, {32, 32}}), "grwb");
}

TEST_F(TextureTest, ABrokenSheetGivesOneLogLineAndAddsNothing) {
    savePicture("sheet.png", quartersImage(8, 8));
    // Comes before the bad entry, so a loader that added frames while reading would leave it
    // behind.
    const std::string good = "<key>good</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>";
    for (const char* bad : {"<key>", "<key>bad</key><dict/>",
                            "<key>bad</key><dict><key>frame</key><string>{{0,0},{4}}</string></dict>"}) {
        saveSheet("sheet.plist", good + bad);
        EXPECT_FALSE(frames.addSpriteFramesWithFile("sheet.plist"));
        EXPECT_EQ(frames.spriteFrameByName("good"), nullptr);
        expectOneLineAbout("sheet.plist");
    }
}

TEST_F(TextureTest, PurgingKeepsWhatIsShownAndASheetCanBeAddedAgain) {
    savePicture("loose.png", quartersImage(10, 10));
    savePicture("sheet.png", quartersImage(8, 8));
    const std::string frame = "<dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>";
    saveSheet("sheet.plist", "<key>shown</key>" + frame + "<key>spare</key>" + frame);
    frames.addSpriteFramesWithFile("sheet.plist");
    EXPECT_EQ(textures.addImage("loose.png"), textures.addImage("loose.png"));
    // Four bytes a pixel: 10 * 10 * 4 for the loose picture, loaded once for both calls, and 8 * 8
    // * 4 for the sheet.
    EXPECT_EQ(textures.getByteCount(), 400u + 256u);

    stage.add(Sprite::createWithSpriteFrameName("shown"));
    stage.step();
    frames.removeUnusedSpriteFrames();
    textures.removeUnusedTextures();
    EXPECT_EQ(textures.getByteCount(), 256u);
    EXPECT_NE(frames.spriteFrameByName("shown"), nullptr);
    EXPECT_EQ(frames.spriteFrameByName("spare"), nullptr);

    // One frame of the sheet is still there, which must not make the cache take the sheet for
    // complete.
    frames.addSpriteFramesWithFile("sheet.plist");
    EXPECT_NE(frames.spriteFrameByName("spare"), nullptr);
}

}  // namespace
