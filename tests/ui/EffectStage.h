#pragma once

#include <gmock/gmock.h>

#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

/// A small stage with the demo package, and so its shaders.
struct EffectStage : testing::Test {
    static constexpr engine::Point kMiddle{32, 32};
    static constexpr engine::Size kFrameSize{64, 64};

    EffectStage() {
        sandbox.copyDemoPackage();
        Sandbox::addSearchPath("txt");
    }

    static engine::Texture2D* textureOf(const engine::Image& image) {
        return engine::autoreleased(engine::Texture2D::fromImage(image));
    }
    /// A sprite in the middle of the frame, not yet in the scene.
    static engine::Sprite* spriteOf(const engine::Image& image) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(textureOf(image));
        sprite->setPosition(kMiddle);
        return sprite;
    }
    /// Makes the node all that the scene shows, in its middle.
    template <class Kind>
    Kind* show(Kind* node) {
        stage.scene().removeAllChildren();
        node->setPosition(kMiddle);
        return stage.add(node);
    }
    std::string quarters() { return quartersOf(stage.picture(), {{0, 0}, kFrameSize}); }

    Sandbox sandbox;
    Stage stage{64, 64};
    LogCapture logged;
};
