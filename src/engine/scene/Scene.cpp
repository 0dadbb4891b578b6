/*
 * Makes a scene whose content size is the design resolution at construction.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/View.h"

namespace engine {

Scene* Scene::create() { return engine::create<Scene>(); }

Scene::Scene() { Node::setContentSize(View::instance().getDesignResolutionSize()); }

}  // namespace engine
