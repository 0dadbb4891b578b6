/*
 * Looks up sprite frames by name, after filling the map from sheets whose pictures come from the
 * TextureCache. The paths of loaded sheets are remembered beside the frames, so that a sheet is
 * read once until frames are dropped.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Immortal.h"
#include "engine/render/DropUnused.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::instance() {
    static Immortal<SpriteFrameCache> cache;
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& path, const std::string& image) {
    // The path alone decides, so asking again with another `image` changes nothing.
    if (mLoadedSheets.count(path) != 0) return true;
    const auto sheet = SpriteSheet::load(path);
    Texture2D* texture = sheet ? TextureCache::instance().addImage(image.empty() ? sheet->image : image) : nullptr;
    if (!texture) return false;

    for (const auto& [name, geometry] : sheet->frames) mFrames.emplace(name, makeRef<SpriteFrame>(*texture, geometry));
    // Noted only after success, so a sheet that failed can be tried again.
    mLoadedSheets.insert(path);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) mFrames[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    const auto found = mFrames.find(name);
    return found == mFrames.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::frameOrImage(const std::string& name) const {
    if (SpriteFrame* frame = spriteFrameByName(name)) return frame;
    Texture2D* texture = TextureCache::instance().addImage(name);
    // This frame is not stored under the name, so each such call makes a new one.
    return texture ? SpriteFrame::createWithTexture(texture, texture->getBounds()) : nullptr;
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // Nothing records which sheet a frame came from, so all sheets are forgotten once dropUnused
    // reports a change. Loading one again fills the gaps, and emplace leaves the surviving frames
    // alone.
    if (dropUnused(mFrames)) mLoadedSheets.clear();
}

void SpriteFrameCache::removeSpriteFrames() {
    mFrames.clear();
    mLoadedSheets.clear();
}

}  // namespace engine
