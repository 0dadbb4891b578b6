#pragma once

#include "engine/render/SpriteFrame.h"

#include <set>
#include <string>
#include <unordered_map>

namespace engine {

/// Keeps sprite frames by name, and fills itself from sprite sheets.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Adds the frames of a sheet that is not loaded yet; names that are taken keep their frame. A broken sheet
    /// gives a log line, adds nothing and returns false.
    /// `image` stands in for the picture that the sheet names.
    bool addSpriteFramesWithFile(const std::string& path, const std::string& image = "");
    /// Adds or replaces one frame.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    /// Null when there is none.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    /// The frame of that name, else the whole picture file of that name, else null.
    SpriteFrame* frameOrImage(const std::string& name) const;

    /// Drops the frames that only the cache holds. Adding their sheet again brings them back.
    void removeUnusedSpriteFrames();
    /// Drops all frames and forgets which sheets were loaded.
    void removeSpriteFrames();

private:
    std::unordered_map<std::string, Ref<SpriteFrame>> mFrames;
    std::set<std::string> mLoadedSheets;
};

}  // namespace engine
