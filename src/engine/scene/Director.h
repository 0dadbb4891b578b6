#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchDispatcher.h"

#include <chrono>
#include <optional>

namespace engine {

/// Runs the frames: ticks the scheduler, changes and draws the scene, drains the autorelease pool. The host calls
/// mainLoop() and handleTouch(), on the thread of the GL context.
class Director {
public:
    static Director& instance();

    /// One frame, as long as the clock says. Does nothing while animation is stopped.
    void mainLoop();
    /// One frame of the given length.
    void step(float seconds);
    /// `pixel` is in frame pixels from the top left.
    void handleTouch(TouchPhase phase, int id, Point pixel);
    /// Draws the scene as it is now, without letting time pass, and returns the frame's pixels.
    Image captureFrame();

    /// Shows `scene` from the next frame on. With `fadeSeconds`, the scene before it fades to black in the first half
    /// of that time and the new one in from black in the second; both run meanwhile and neither gets touches.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// Null before the first scene's first frame. During a fade, the scene that is coming in.
    Scene* getRunningScene() const { return mScene.get(); }
    /// Takes all scenes down at once.
    void end();

    /// Frames stop, and touches in progress are cancelled. The time until startAnimation() does not count.
    void stopAnimation();
    void startAnimation() { mAnimating = true; }
    bool isAnimating() const { return mAnimating; }

    /// The seconds from frame to frame that the host is asked to keep.
    double getAnimationInterval() const { return mAnimationInterval; }
    void setAnimationInterval(double seconds) { mAnimationInterval = seconds; }

    void setDepthTest(bool enabled);

    /// The design resolution.
    Size getWinSize() const;
    Size getVisibleSize() const;

    TouchDispatcher& getTouchDispatcher() { return mTouchDispatcher; }

private:
    using Clock = std::chrono::steady_clock;

    /// The change from one scene to the next through black.
    struct Fade {
        Ref<Scene> outgoing;
        float duration = 0;
        float elapsed = 0;
    };

    void advanceFade(float seconds);
    void endFade();
    void changeScene();
    void drawScene();

    Ref<Scene> mScene;
    Ref<Scene> mNextScene;
    float mNextFadeSeconds = 0;
    std::optional<Fade> mFade;
    TouchDispatcher mTouchDispatcher;

    std::optional<Clock::time_point> mLastFrame;
    double mAnimationInterval = 1.0 / 60;
    bool mAnimating = true;
};

}  // namespace engine
