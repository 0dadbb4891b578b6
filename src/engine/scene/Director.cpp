/*
 * Drives the frame: time advances first, then a requested scene change happens, then the result is
 * drawn, and only then are pooled objects and surplus textures let go. A scene request is merely
 * stored, so the running scene is not taken down in the middle of its own update. During a fade
 * the outgoing scene is held by the fade and the incoming one is already the running scene; ending
 * the fade takes the old one down.
 */
#include "engine/scene/Director.h"

#include "engine/base/Immortal.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

Surface frameSurface() {
    const View& view = View::instance();
    const Size frame = view.getFrameSize();
    return {0, static_cast<int>(frame.width), static_cast<int>(frame.height), view.getVisibleRect()};
}

void takeDown(const Ref<Scene>& scene) {
    if (!scene) return;
    scene->onExit();
    scene->cleanup();
}

}  // namespace

Director& Director::instance() {
    static Immortal<Director> director;
    return *director;
}

void Director::mainLoop() {
    if (!mAnimating) return;
    const Clock::time_point now = Clock::now();
    // The first frame, and the first after a stop, has no predecessor and so lasts 0 seconds.
    const Clock::time_point last = std::exchange(mLastFrame, now).value_or(now);
    step(std::chrono::duration<float>(now - last).count());
}

void Director::step(float seconds) {
    Scheduler::instance().update(seconds);
    // Advancing before the change lets a new fade be drawn first with 0 seconds elapsed.
    advanceFade(seconds);
    if (mNextScene) changeScene();
    drawScene();
    autoreleasePool::drain();
    // Comes after the pool is drained, since objects released there may have been the last users
    // of a texture.
    TextureCache::instance().enforceByteLimit();
}

void Director::handleTouch(TouchPhase phase, int id, Point pixel) {
    Scene* touchable = mFade || !mAnimating ? nullptr : mScene.get();
    mTouchDispatcher.dispatch(touchable, phase, id, View::instance().frameToWorld(pixel));
}

Image Director::captureFrame() {
    drawScene();
    const Renderer::SurfaceScope scope(frameSurface());
    return Renderer::instance().readPixels();
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!scene) return;
    mNextScene = scene;
    mNextFadeSeconds = fadeSeconds;
}

void Director::changeScene() {
    // Emptied before any callback runs, so a scene requested from one of them is kept for the next
    // frame.
    const Ref<Scene> incoming = std::exchange(mNextScene, nullptr);
    if (incoming.get() == mScene.get()) return;
    mTouchDispatcher.cancelAll();
    // A change during a fade cuts it short; otherwise the scene still fading out would be
    // overwritten without being taken down.
    endFade();

    const Ref<Scene> outgoing = std::exchange(mScene, incoming);
    if (outgoing && mNextFadeSeconds > 0) {
        mFade = Fade{outgoing, mNextFadeSeconds};
    } else {
        takeDown(outgoing);
    }
    // The incoming scene is already in place here, so code run on entering finds it as the running
    // scene.
    incoming->onEnter();
}

void Director::advanceFade(float seconds) {
    if (!mFade) return;
    mFade->elapsed += seconds;
    if (mFade->elapsed >= mFade->duration) endFade();
}

void Director::endFade() {
    // The fade is cleared before the callbacks run, so ending it again from within them does
    // nothing.
    if (const auto fade = std::exchange(mFade, std::nullopt)) takeDown(fade->outgoing);
}

void Director::drawScene() {
    const Surface surface = frameSurface();
    if (surface.width <= 0 || surface.height <= 0) return;
    Renderer& renderer = Renderer::instance();
    const Renderer::SurfaceScope scope(surface);
    renderer.clear({0, 0, 0, 1});

    if (mFade) {
        const float progress = mFade->elapsed / mFade->duration;
        (progress < 0.5f ? mFade->outgoing : mScene)->visit();
        // Darkness rises from 0 to 255 at the midpoint, where the scenes swap unseen, and falls
        // again. At a quarter of the time it is 255 * 0.5, cut to 127.
        const auto darkness = static_cast<uint8_t>(255 * (1 - std::abs(2 * progress - 1)));
        renderer.draw({}, Quad::over(surface.area, {}, {0, 0, 0, darkness}));
    } else if (mScene) {
        mScene->visit();
    }
}

void Director::end() {
    mTouchDispatcher.cancelAll();
    endFade();
    takeDown(std::exchange(mScene, nullptr));
    // Cleared after the scenes are taken down, so that a scene requested by their exit code is
    // dropped too.
    mNextScene = nullptr;
    autoreleasePool::drain();
}

void Director::stopAnimation() {
    mAnimating = false;
    // Without this the first frame after a restart would be as long as the whole pause.
    mLastFrame.reset();
    mTouchDispatcher.cancelAll();
}

void Director::setDepthTest(bool enabled) { Renderer::instance().setDepthTest(enabled); }

Size Director::getWinSize() const { return View::instance().getDesignResolutionSize(); }

Size Director::getVisibleSize() const { return View::instance().getVisibleSize(); }

}  // namespace engine
