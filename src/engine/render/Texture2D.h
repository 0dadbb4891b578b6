#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/GlObject.h"

#include <cstddef>

namespace engine {

class Image;

/// A picture on the GPU. One pixel measures one point.
class Texture2D : public Object {
public:
    /// Null for an empty picture and for one larger than the GPU takes.
    static Ref<Texture2D> fromImage(const Image& image);
    /// A texture whose pixels are yet to be drawn; null as above.
    static Ref<Texture2D> blank(int width, int height);

    /// `pixels` may be null.
    Texture2D(int width, int height, const Color4B* pixels);

    int getPixelsWide() const { return mWidth; }
    int getPixelsHigh() const { return mHeight; }
    Size getContentSize() const { return {static_cast<float>(mWidth), static_cast<float>(mHeight)}; }
    /// The whole texture, in pixels.
    Rect getBounds() const { return {{0, 0}, getContentSize()}; }
    /// A rectangle of pixels as fractions of the texture's size, which is what Quad::over takes.
    Rect regionOf(const Rect& pixels) const;
    size_t getByteCount() const;

    /// Linear filtering, as a new texture has, or the nearest pixel.
    void setAntiAliased(bool antiAliased);
    /// Overwrites the pixels under `image`, placed with its top left corner at (x, y).
    void write(int x, int y, const Image& image);

    void bind(int unit) const;
    unsigned glName() const { return mTexture.name(); }

private:
    GlObject mTexture = GlObject::texture();
    int mWidth;
    int mHeight;
};

}  // namespace engine
