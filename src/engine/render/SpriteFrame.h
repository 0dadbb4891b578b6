#pragma once

#include "engine/render/Quad.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// Where a picture lies in a texture. A sheet packer may have trimmed its empty margins and turned it.
struct FrameGeometry {
    Rect rect;             ///< In texture pixels, y down; the size is the one before turning.
    bool rotated = false;  ///< Stored a quarter turn clockwise.
    Point offset;          ///< Of the trimmed picture's centre from the untrimmed one's, y up.
    Size originalSize;     ///< Before trimming.

    /// A picture that was neither trimmed nor turned.
    static FrameGeometry plain(const Rect& rect) { return {rect, false, {}, rect.size}; }

    /// A quad over `bounds` that shows `part` of the picture (pixels from the top left of `rect`) upright.
    Quad quadOf(const Texture2D& texture, const Rect& part, const Rect& bounds, Color4B color) const;
};

/// One picture of a texture.
class SpriteFrame : public Object {
public:
    /// Null without a texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);

    SpriteFrame(Texture2D& texture, const FrameGeometry& geometry) : mTexture(&texture), mGeometry(geometry) {}

    Texture2D* getTexture() const { return mTexture.get(); }
    const FrameGeometry& getGeometry() const { return mGeometry; }
    Rect getRect() const { return mGeometry.rect; }

private:
    Ref<Texture2D> mTexture;
    FrameGeometry mGeometry;
};

}  // namespace engine
