/*
 * Drives the director by hand, so that time passes only through step. The constructor resets the
 * global view, installs a scene and runs one frame of no length. Touches and pixel reads take
 * world points and pass through the view's worldToFrame, so both follow the same mapping.
 */
#include "support/Stage.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

#include <cmath>
#include <stdexcept>

using namespace engine;

namespace {

Director& director() { return Director::instance(); }

}  // namespace

Stage::Stage(int width, int height) : mContext(width, height) {
    View::instance() = {};
    View::instance().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    mScene = makeRef<Scene>();
    director().replaceScene(mScene.get());
    step(0);
}

Stage::~Stage() {
    // The GL context is a member and outlives this body, so the textures are let go while it still
    // exists.
    director().end();
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
}

void Stage::step(float seconds) { director().step(seconds); }

void Stage::run(float seconds) {
    // The slack of 0.01 frame absorbs rounding: 0.5 s gives 30 - 0.01, rounded up to 30, where a
    // quotient just above 30 would have cost a 31st frame. 0.02 s gives 2.
    const auto frames = static_cast<int>(std::ceil(seconds / kFrameSeconds - 0.01f));
    for (int frame = 0; frame < frames; ++frame) step();
}

void Stage::touch(TouchPhase phase, Point point, int id) {
    director().handleTouch(phase, id, View::instance().worldToFrame(point));
}

void Stage::tap(Point point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void Stage::drag(Point from, Point to, int frames) {
    touch(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        // The last move lands on `to` itself, before the touch ends there.
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    touch(TouchPhase::Ended, to);
}

Image Stage::picture() { return director().captureFrame(); }

Color4B Stage::pixel(Point point) {
    const Image frame = picture();
    const Point pixel = View::instance().worldToFrame(point);
    const int x = static_cast<int>(std::floor(pixel.x));
    // A row owns its lower edge: a frame y of 960 gives row 959, and 0 gives -1, which is thrown.
    const int y = static_cast<int>(std::ceil(pixel.y)) - 1;
    if (x < 0 || y < 0 || x >= frame.width() || y >= frame.height()) throw std::out_of_range("outside the frame");
    return frame.at(x, y);
}

bool Stage::savePng(const std::string& path) { return picture().save(path, ImageFormat::Png); }
