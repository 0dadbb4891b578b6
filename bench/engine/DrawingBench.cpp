#include <GLES2/gl2.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <new>
#include <stdexcept>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "support/Figures.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

using namespace engine;

namespace {

std::atomic<size_t> allocations = 0;

/// Adds a node that holds `count` sprites of one texture, spread over the frame.
Node* addCrowd(Stage& stage, int count) {
    const Ref<Texture2D> texture = Texture2D::fromImage(quartersImage(16, 16));
    Node* crowd = stage.add(Node::create());
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture.get());
        sprite->setPosition({static_cast<float>(i * 37 % 640), static_cast<float>(i * 53 % 960)});
        crowd->addChild(sprite);
    }
    return crowd;
}

/// A piece that failed to load would make the figures look better than they are.
template <class Piece>
Piece* loaded(Piece* piece) {
    if (!piece) throw std::runtime_error("the demo package lacks a picture or a font");
    return piece;
}

/// A row of a list as the pages have them: a panel, both kinds of label and a button.
Node* listRow(Size size) {
    Node* row = loaded(Scale9Sprite::create("UI/panel.png"));
    row->setContentSize(size);
    row->setAnchorPoint({});
    MenuItem* button = MenuItemImage::create("UI/button_gold.png");
    const std::initializer_list<Node*> pieces = {loaded(LabelTTF::create("Sword 长剑", "", 24)),
                                                 loaded(LabelBMFont::create("Level 12", "fonts/text.fnt")),
                                                 Menu::createWithItem(loaded(button))};
    for (Node* piece : pieces) {
        row->addChild(piece);
        piece->setPosition({size.width * static_cast<float>(row->getChildrenCount()) / 4, size.height / 2});
    }
    return row;
}

/// Adds a scroll view that fills the frame, with more rows than it shows.
void addList(Stage& stage) {
    constexpr int kRows = 20;
    constexpr Size kRowSize{640, 100};
    ScrollView* list = stage.add(ScrollView::create(stage.scene().getContentSize()));
    list->setContentSize({kRowSize.width, kRows * kRowSize.height});
    for (int i = 0; i < kRows; ++i) {
        Node* row = listRow(kRowSize);
        row->setPositionY(static_cast<float>(i) * kRowSize.height);
        list->addChild(row);
    }
}

}  // namespace

// The engine allocates through these alone.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

FIGURES(Batching) {
    Stage stage;
    addCrowd(stage, 1000);
    const size_t before = Renderer::instance().drawCalls();
    stage.step();
    reportAtMost("draw calls for 1,000 sprites", Renderer::instance().drawCalls() - before, 2);
}

FIGURES(IdleFrames) {
    const Sandbox sandbox;
    sandbox.copyDemoPackage();
    Stage stage;
    stage.add(LayerColor::create({20, 30, 40, 255}))->scheduleUpdate();
    addCrowd(stage, 1000)->runAction(actions::repeatForever(actions::delay(0.1f)));
    addList(stage);
    stage.run(0.1f);

    const size_t before = allocations;
    stage.run(1);
    reportAtMost("allocations in 60 idle frames", allocations - before, 0);
}

FIGURES(ManySprites) {
    Stage stage;
    Node* few = addCrowd(stage, 1000);
    Node* many = addCrowd(stage, 10000);
    // Processor time, the software rasteriser's included: on a busy machine the longer frames lose more of the clock's.
    const auto millisecondsOf = [&](Node* crowd) {
        few->setVisible(crowd == few);
        many->setVisible(crowd == many);
        stage.step();  // So that the measured frame pays for nothing that the other crowd left behind.
        glFinish();
        const std::clock_t start = std::clock();
        stage.step();
        glFinish();
        return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    };
    double fewTotal = 0, manyTotal = 0;
    constexpr int kFrames = 30;
    for (int frame = 0; frame < kFrames; ++frame) {
        fewTotal += millisecondsOf(few);
        manyTotal += millisecondsOf(many);
    }
    report("milliseconds a frame of 1,000 sprites", fewTotal / kFrames);
    reportAtMost("10,000 sprites / 1,000 sprites", manyTotal / fewTotal, 12);
}
