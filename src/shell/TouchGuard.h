#pragma once

#include "engine/scene/Layer.h"

/// Puts a layer behind the page's own content that takes every touch from what lies behind the page.
inline engine::Layer* addTouchGuard(engine::Node& page, engine::Size size, int zOrder) {
    engine::Layer* guard = engine::Layer::create();
    guard->setContentSize(size);
    guard->setAnchorPoint({0, 0});
    guard->setTouchEnabled(true);
    page.addChild(guard, zOrder);
    return guard;
}
