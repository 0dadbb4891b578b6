// Draws every effect side by side and saves that as effects.png in the build folder. docs/effects.png is a copy.

#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelBMFont.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/Sandbox.h"
#include "support/Stage.h"
#include "ui/ArmatureContainer.h"
#include "ui/actions/NumberChangeAction.h"
#include "ui/actions/ShiftToManager.h"
#include "ui/effects/BlurSprite.h"
#include "ui/effects/CoverSprite.h"
#include "ui/effects/GraySprite.h"
#include "ui/effects/InverseColorEffect.h"
#include "ui/effects/LightSweep.h"
#include "ui/effects/ParticlePresets.h"
#include "ui/effects/RadialBlur.h"
#include "ui/effects/Snapshot.h"
#include "ui/effects/StrokeSprite.h"

using namespace engine;

namespace {

// Fifteen cells on a stage of 850 by 510. The list of cells must have kColumns * kRows entries,
// since both loops index it by that.
constexpr int kColumns = 5, kRows = 3, kCell = 170;
constexpr Size kPortrait{96, 96};
// Background and at the same time the colour that counts as blank when the finished sheet is
// checked.
constexpr Color4B kNight{28, 35, 71, 255};

Texture2D* picture(const char* path) { return TextureCache::instance().addImage(path); }

Sprite* at(Point position, const char* path) {
    Sprite* sprite = Sprite::create(path);
    sprite->setPosition(position);
    return sprite;
}

// Centred in a box of its own size, so that the effects that capture kPortrait get the whole
// figure.
Sprite* portrait() { return at(centreOf(kPortrait), "heroes/mage.png"); }

// The outline is a child, so its position is in the sprite's own coordinates, and order -1 draws
// it behind the sprite.
Node* outlined(const char* path, StrokeChartlet* (*createOutline)(Sprite*, int), int type) {
    Sprite* sprite = Sprite::create(path);
    Sprite* outline = createOutline(sprite, type);
    outline->setPosition(centreOf(kPortrait));
    sprite->addChild(outline, -1);
    return sprite;
}

Node* rimmed() {
    auto* shield = create<StrokeSample>();
    shield->initWithFile("icons/shield.png");
    return shield;
}

Node* covered() {
    auto* sprite = create<CoverSprite>();
    sprite->initWithTexture(picture("heroes/mage.png"), picture("frames/quality5.png"), {{0, 0}, kPortrait});
    return sprite;
}

Node* swept() {
    Sprite* coin = Sprite::create("icons/coin.png");
    // Starts left of the coin and lights it only where it passes over the coin's shape.
    LightSweepSprite* sweep = LightSweep::createLightSweepForMoney(coin);
    sweep->setPosition({-70, 48});
    coin->addChild(sweep);
    return coin;
}

Node* paletted(const Sandbox& sandbox) {
    Image posterised = Image::load("heroes/mage.png").value();
    for (Color4B& pixel : posterised.pixels()) {
        // Rounds to the nearest multiple of 36: 100 becomes (100 + 18) / 36 * 36 = 108, and 255
        // becomes 252. With alpha either 0 or 255 this brings the colours down towards the 256
        // that an indexed PNG can hold.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel + 18) / 36 * 36;
        pixel = pixel.a < 128 ? Color4B{} : Color4B{pixel.r, pixel.g, pixel.b, 255};
    }
    sandbox.addToPackage("game/indexed.png", indexedPng(posterised));
    // Must come before the sprite loads its picture: a texture made while there is no program
    // stays RGBA.
    TextureCache::instance().buildPaletteProgram(FileUtils::instance().getFileData("shader/palette.sha").value());
    return Sprite::create("game/indexed.png");
}

Node* barAndNumber() {
    Node* both = Node::create();
    both->setScale(0.3f);
    both->addChild(at({0, -60}, "UI/bar_track.png"));
    Sprite* fill = at({-240, -60}, "UI/bar_fill.png");
    fill->setAnchorPoint({0, 0.5f});
    fill->runAction(ShiftToManager::ExpShiftObjectToXPos(1, fill->getTextureRect(), fill, 0.3f, 1));
    both->addChild(fill);
    Node* number = LabelBMFont::create("300", "fonts/title.fnt");
    // Undoes the parent's 0.3, so the number keeps its natural size; its position is still scaled,
    // 50 to 15. After half a second it has rolled from 300 to about 650, with the bar near 0.65.
    number->setScale(1 / both->getScale());
    number->setPosition({0, 50});
    number->runAction(NumberChangeAction::create(1, 1000, 0));
    both->addChild(number);
    return both;
}

Node* trail() {
    Node* flow = ParticleFlow::createWithTotalParticles(60, {1, 0.7f, 0.2f, 1});
    Node* holder = Node::create();
    holder->addChild(flow);
    // The flow moves inside a holder, because the tween would overwrite the position that the
    // sheet gives to the cell's node.
    flow->runAction(actions::tween(0.5f, [flow](float t) { flow->setPosition({120 * t - 60, 30 * std::sin(6 * t)}); }));
    return holder;
}

Node* glows() {
    ParticleBlink* blink = ParticleBlink::createWithTotalParticles(6);
    blink->runAction(actions::call([blink] { blink->update(4); }));  // It takes seconds to build up.
    return blink;
}

Node* figure(const Sandbox& sandbox) {
    Node* parts = Node::create();
    parts->addChild(at({48, 48}, "icons/shield.png"));
    parts->addChild(at({144, 48}, "icons/sword.png"));
    // Both icons are captured into one 192 by 96 picture, whose halves the sheet below names.
    // Picture, sheet and skeleton must be in the package before create reads them.
    snapshotInPlace(parts, {192, 96})->saveToFile(sandbox.package("figures/guard.png"), ImageFormat::Png);
    sandbox.addToPackage("figures/guard.plist", R"(<plist><dict><key>frames</key><dict>
        <key>shield</key><dict><key>frame</key><string>{{0,0},{96,96}}</string></dict>
        <key>sword</key><dict><key>frame</key><string>{{96,0},{96,96}}</string></dict></dict></dict></plist>)");
    sandbox.addToPackage("figures/guard.xml", R"(<skeleton><armature name="guard">
        <bone name="body" x="-22"><display frame="shield"/>
            <bone name="arm" x="22" y="-8" z="-1"><display frame="sword" anchorX="0.25" anchorY="0.25"/></bone></bone>
        <movement name="strike" duration="1"><track bone="arm"><key rotation="-45"/><key time="1" rotation="75"/></track>
        </movement></armature></skeleton>)");
    ArmatureContainer* guard = ArmatureContainer::create("figures", "guard");
    guard->runAnimation("strike");
    return guard;
}

TEST(ContactSheet, EveryEffectDrawsWithTheDemosShaders) {
    const Sandbox sandbox;
    sandbox.copyDemoPackage();
    Stage stage(kColumns * kCell, kRows * kCell);
    const LogCapture logged;
    stage.add(LayerColor::create(kNight));

    // A braced list is evaluated in order, so the nine cells before the palette have loaded their
    // pictures when its program is built.
    const std::pair<const char*, Node*> cells[] = {
        {"plain", portrait()},
        {"grey", GraySpriteMgr::createGrayMask(portrait(), kPortrait)},
        {"inverse", InverseColorEffect::generateInverseColorSpriteByNode(portrait(), {0.5f, 0.5f})},
        {"blur", BlurSpriteMgr::createBlurSprite(portrait(), kPortrait)},
        {"radial blur", RadialBlurEffect::generateRadialSpriteByTex(picture("heroes/mage.png"))},
        {"outline", outlined("icons/sword.png", StrokeSprite::createStroke, 28002)},
        {"inner outline", outlined("icons/gem.png", StrokeSprite::createInnerStroke, 28005)},
        {"rim", rimmed()},
        {"cover", covered()},
        {"palette", paletted(sandbox)},
        {"light sweep", swept()},
        {"bar, number", barAndNumber()},
        {"flow", trail()},
        {"blink", glows()},
        {"armature", figure(sandbox)},
    };
    const auto cornerOf = [](int cell) { return Point{1.0f * (cell % kColumns), 1.0f * (cell / kColumns)} * kCell; };
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        // Cells count from the top, the stage from the bottom. Cell 7 has its corner at {340,
        // 170}, so its centre is at x 340 + 85 = 425 and y 510 - 170 - 72 = 268.
        const Point centre{cornerOf(cell).x + kCell / 2, kRows * kCell - cornerOf(cell).y - 72};
        stage.add(cells[cell].second)->setPosition(centre);
        Node* caption = stage.add(LabelBMFont::create(cells[cell].first, "fonts/text.fnt"));
        caption->setScale(0.8f);
        caption->setPosition(centre - Point{0, 76});
    }
    stage.run(0.5f);

    const Image sheet = stage.picture();
    // Saved before the checks, so that the picture is there to look at when one fails.
    ASSERT_TRUE(sheet.save(buildPath("effects.png"), ImageFormat::Png));
    EXPECT_THAT(logged.text(), testing::Not(testing::HasSubstr("cannot")));
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        const int left = static_cast<int>(cornerOf(cell).x), top = static_cast<int>(cornerOf(cell).y);
        ptrdiff_t blank = 0;
        // The caption's middle is 72 + 76 = 148 below the cell's top, so these rows leave it out.
        constexpr int kAboveCaption = 130;
        for (int y = top; y < top + kAboveCaption; ++y)
            blank += std::count(&sheet.at(left, y), &sheet.at(left, y) + kCell, kNight);
        // More than 300 of the 170 * 130 = 22100 pixels must differ from the background.
        EXPECT_LT(blank, kCell * kAboveCaption - 300) << cells[cell].first;
    }
}

}  // namespace
