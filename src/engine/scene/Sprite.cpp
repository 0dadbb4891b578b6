/*
 * Shows part of a texture as a single quad. Each way of choosing a picture leads to show(), which
 * stores the geometry, resizes the node and has layOutQuad() compute the quad. Drawing then only
 * refreshes the colour and passes the stored quad to the renderer, so a change of geometry or flip
 * must lay the quad out again.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() { return engine::create<Sprite>(); }

Sprite* Sprite::create(const std::string& path) { return createWithTexture(TextureCache::instance().addImage(path)); }

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return texture ? createWithTexture(texture, texture->getBounds()) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    Sprite* sprite = create();
    return sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setDisplayFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(name);
    if (!frame) log("There is no sprite frame %s", name.c_str());
    return createWithSpriteFrame(frame);
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return false;
    setTexture(texture);
    // This has to come second, since setTexture() selects the whole texture and would undo the
    // rectangle.
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithFile(const std::string& path) {
    Texture2D* texture = TextureCache::instance().addImage(path);
    return texture && initWithTexture(texture, texture->getBounds());
}

void Sprite::setTexture(Texture2D* texture) {
    mTexture = texture;
    // The picture no longer comes from a frame, so the hold on the old one ends.
    mFrame = nullptr;
    show(FrameGeometry::plain(texture ? texture->getBounds() : Rect{}));
}

void Sprite::setTextureRect(const Rect& rect) { show(FrameGeometry::plain(rect)); }

SpriteFrame* Sprite::getDisplayFrame() const {
    // Built from the present geometry rather than taken from mFrame, so it also reflects a later
    // setTextureRect().
    return mTexture ? engine::create<SpriteFrame>(*mTexture, mGeometry) : nullptr;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    mFrame = frame;
    // The texture must be in place before show(), because layOutQuad() reads it.
    mTexture = frame->getTexture();
    show(frame->getGeometry());
}

void Sprite::setFlipX(bool flip) {
    mFlipX = flip;
    layOutQuad();
}

void Sprite::setFlipY(bool flip) {
    mFlipY = flip;
    layOutQuad();
}

void Sprite::show(const FrameGeometry& geometry) {
    mGeometry = geometry;
    setContentSize(geometry.originalSize);
    layOutQuad();
}

void Sprite::layOutQuad() {
    if (!mTexture) return;
    const Size whole = mGeometry.originalSize;
    const Size trimmed = mGeometry.rect.size;
    // A negative extent mirrors the quad.
    const Point sign{mFlipX ? -1.0f : 1.0f, mFlipY ? -1.0f : 1.0f};
    // The offset runs from the centre of the untrimmed picture to that of the trimmed one. For
    // widths of 100 and 60 and an offset of 10, x starts at 50 + (10 - 30) = 30 and ends at 90.
    // Flipped, it starts at 50 - (10 - 30) = 70 and the extent of -60 takes it to 10, the mirror
    // image about 50.
    const Rect bounds{{whole.width / 2 + sign.x * (mGeometry.offset.x - trimmed.width / 2),
                       whole.height / 2 + sign.y * (mGeometry.offset.y - trimmed.height / 2)},
                      {sign.x * trimmed.width, sign.y * trimmed.height}};
    mQuad = mGeometry.quadOf(*mTexture, {{0, 0}, trimmed}, bounds, {});
}

const Quad& Sprite::tintedQuad() {
    // Taken at each draw, since the displayed colour can change without a new layout.
    mQuad.setColor(displayedColor());
    return mQuad;
}

void Sprite::draw() {
    if (mTexture) Renderer::instance().draw({mTexture.get(), mBlend}, tintedQuad());
}

}  // namespace engine
