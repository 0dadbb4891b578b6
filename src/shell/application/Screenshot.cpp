/*
 * Both pictures take the same path: the scene is drawn into an off-screen texture, which is then
 * written to a file. What differs is the area, the pixel size and the format.
 */
#include "shell/application/Screenshot.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/View.h"

namespace {

/// A stretch along one side of the window.
struct Span {
    float start;
    float length;
};

// The fraction of a point is cut off the side. A length of 0 or less ignores the start as well:
// side 640, start 100, length 0 gives start 0 and length 640.
Span within(float side, int start, int length) {
    const int limit = static_cast<int>(side);
    if (length <= 0) return {0, static_cast<float>(limit)};
    return {static_cast<float>(std::clamp(start, 0, limit)), static_cast<float>(std::min(length, limit))};
}

bool save(engine::Scene* scene, const engine::Rect& area, engine::Size pixels, const std::string& path,
          engine::ImageFormat format) {
    const auto texture = engine::RenderTexture::withSize(pixels);
    if (!texture) return false;
    // A missing scene is no failure: the texture is saved undrawn.
    if (scene) texture->draw(*scene, area);
    return texture->saveToFile(path, format);
}

}  // namespace

bool screenShot(const std::string& path, int x, int y, int width, int height) {
    const engine::Director& director = engine::Director::instance();
    const Span across = within(director.getWinSize().width, x, width);
    const Span up = within(director.getWinSize().height, y, height);
    const engine::Rect area{{across.start, up.start}, {across.length, up.length}};
    return save(director.getRunningScene(), area, area.size, path, engine::ImageFormat::Jpeg);
}

bool saveSnapshot(engine::Scene* scene, const std::string& path) {
    const engine::View& view = engine::View::instance();
    return save(scene, view.getVisibleRect(), view.getFrameSize(), path, engine::ImageFormat::Png);
}
