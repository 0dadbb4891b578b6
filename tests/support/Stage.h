#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "support/HeadlessContext.h"
#include "support/Pictures.h"

#include <string>

/// A real OpenGL ES 2 context without a window, and the director running an empty scene on it. All points are world
/// coordinates (y up), which are frame pixels until a design resolution is set. One at a time.
class Stage {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit Stage(int width = 640, int height = 960);
    ~Stage();

    /// The scene that the stage started with.
    engine::Scene& scene() { return *mScene; }

    /// Adds the node to that scene.
    template <class NodeType>
    NodeType* add(NodeType* node) {
        mScene->addChild(node);
        return node;
    }

    /// Runs one frame. Like every frame, it drains the autorelease pool.
    void step(float seconds = kFrameSeconds);
    /// Runs frames of kFrameSeconds until the time has passed.
    void run(float seconds);

    void touch(engine::TouchPhase phase, engine::Point point, int id = 0);
    void tap(engine::Point point);
    /// Presses, moves evenly over some frames and lets go.
    void drag(engine::Point from, engine::Point to, int frames = 10);

    /// The running scene as it looks now, over black; no time passes.
    engine::Image picture();
    /// One pixel of that. Draws the scene for each call.
    engine::Color4B pixel(engine::Point point);
    bool savePng(const std::string& path);

private:
    HeadlessContext mContext;
    engine::Ref<engine::Scene> mScene;
};
