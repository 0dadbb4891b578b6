#pragma once

#include <string>

namespace engine {
class Scene;
}

/// Saves a part of the running scene as a JPEG, a pixel to a point. The part is given in points from the bottom
/// left and is kept within the window's size; a width or height of 0 or less means all of it.
bool screenShot(const std::string& path, int x, int y, int width, int height);

/// Saves the scene as the frame would show it, as a PNG of the frame's size. Without a scene it is empty.
bool saveSnapshot(engine::Scene* scene, const std::string& path);
