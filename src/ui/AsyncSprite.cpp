/*
 * Swaps a placeholder for a texture or a sheet frame, at once when it is cached and otherwise
 * after a background load. The path fields record the latest request, and a finished load is
 * compared with them, so a late result cannot replace a newer picture. Whatever is shown goes
 * through show(), which keeps a single tagged child.
 */
#include "ui/AsyncSprite.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr int kShownTag = 0;

Sprite* spriteOfCached(const std::string& path) {
    return Sprite::createWithTexture(TextureCache::instance().textureForKey(path));
}

}  // namespace

AsyncSprite* AsyncSprite::createWithSprite(Sprite* placeholder) {
    const auto sprite = makeRef<AsyncSprite>();
    return sprite->initWithSprite(placeholder) ? autoreleased(sprite) : nullptr;
}

bool AsyncSprite::initWithSprite(Sprite* placeholder) { return show(placeholder); }

void AsyncSprite::setAsyncTexture(const std::string& path) {
    mTexturePath = path;
    // An earlier frame request may still wait for this same image. Its callback would pass the
    // path check, and the empty sheet path makes loadFrameDone() ignore it.
    mPlistPath.clear();
    if (!show(spriteOfCached(path))) loadInBackground(&AsyncSprite::loadImageDone);
}

void AsyncSprite::setAsyncFrame(const std::string& frameName, const std::string& sheetPath) {
    mFrameName = frameName;
    mPlistPath = sheetPath;
    // If the frame is cached, no load follows, and the empty path keeps a texture still loading
    // from matching and covering the frame.
    mTexturePath.clear();
    if (showCachedFrame()) return;
    if (const auto sheet = SpriteSheet::load(sheetPath)) {
        mTexturePath = sheet->image;
        loadInBackground(&AsyncSprite::loadFrameDone);
    }
}

void AsyncSprite::loadInBackground(void (AsyncSprite::*done)()) {
    // The path is copied, since mTexturePath may have changed by the time the load ends.
    const auto onLoaded = [self = Weak<AsyncSprite>(this), path = mTexturePath, done](Texture2D* texture) {
        // By now the node may be gone, or be waiting for something else.
        if (texture && self && self->mTexturePath == path) (self.get()->*done)();
    };
    TextureCache::instance().addImageAsync(mTexturePath, onLoaded);
}

void AsyncSprite::loadImageDone() {
    Sprite* sprite = spriteOfCached(mTexturePath);
    if (show(sprite)) sprite->setColor(getColor());
}

void AsyncSprite::loadFrameDone() {
    if (mPlistPath.empty()) return;
    // The image is in memory now, but the frame can be found by name only after the sheet's frames
    // are registered.
    SpriteFrameCache::instance().addSpriteFramesWithFile(mPlistPath);
    showCachedFrame();
}

bool AsyncSprite::showCachedFrame() {
    return show(Sprite::createWithSpriteFrame(SpriteFrameCache::instance().spriteFrameByName(mFrameName)));
}

bool AsyncSprite::show(Sprite* sprite) {
    // Checked before the removal, so a failed lookup leaves the present child in place.
    if (!sprite) return false;
    removeChildByTag(kShownTag);
    addChild(sprite, 0, kShownTag);
    return true;
}
