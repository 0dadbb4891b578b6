#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// A property list that says what lies where in one picture. Each entry of its "frames" has a "frame", written
/// "{{x,y},{width,height}}", and may have "rotated", an "offset" and a "sourceSize".
struct SpriteSheet {
    /// Nothing, after one log line, for a broken sheet.
    static std::optional<SpriteSheet> load(const std::string& path);

    /// The "textureFileName" of the "metadata", beside the sheet; else the PNG file of the sheet's own name.
    std::string image;
    std::map<std::string, FrameGeometry> frames;
};

}  // namespace engine
