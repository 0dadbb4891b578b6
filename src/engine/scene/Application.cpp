/*
 * Registers the game object on construction and, once its launch succeeds, lets the director's
 * frames run.
 */
#include "engine/scene/Application.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

Application* currentApplication = nullptr;

}  // namespace

Application* Application::current() { return currentApplication; }

Application::Application() { currentApplication = this; }

Application::~Application() {
    // Destroying an older application must not unregister one made after it.
    if (currentApplication == this) currentApplication = nullptr;
}

bool Application::run() {
    if (!applicationDidFinishLaunching()) return false;
    Director::instance().startAnimation();
    return true;
}

}  // namespace engine
