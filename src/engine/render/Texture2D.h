#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/GlObject.h"

#include <cstddef>

namespace engine {

class Image;
struct Palette;

/// A picture on the GPU. One pixel measures one point.
class Texture2D : public Object {
public:
    /// Null for an empty picture and for one larger than the GPU takes.
    static Ref<Texture2D> fromImage(const Image& image);
    /// A texture whose pixels are yet to be drawn; null as above.
    static Ref<Texture2D> blank(int width, int height);

    /// `pixels` may be null.
    Texture2D(int width, int height, const Color4B* pixels);
    /// A palette texture: one byte a pixel, and the colours in a texture of their own.
    Texture2D(int width, int height, const Palette& palette);

    int getPixelsWide() const { return mWidth; }
    int getPixelsHigh() const { return mHeight; }
    Size getContentSize() const { return {static_cast<float>(mWidth), static_cast<float>(mHeight)}; }
    /// The whole texture, in pixels.
    Rect getBounds() const { return {{0, 0}, getContentSize()}; }
    /// A rectangle of pixels as fractions of the texture's size, which is what Quad::over takes.
    Rect regionOf(const Rect& pixels) const;
    size_t getByteCount() const;
    /// The 256 x 1 colours of a palette texture; null for any other.
    const Texture2D* getPalette() const { return mPalette.get(); }

    /// Linear filtering, as a new texture has, or the nearest pixel. A palette texture leaves it to its shader.
    void setAntiAliased(bool antiAliased);
    /// Overwrites the pixels under `image`, placed with its top left corner at (x, y).
    void write(int x, int y, const Image& image);

    void bind(int unit) const;
    unsigned glName() const { return mTexture.name(); }

private:
    void upload(unsigned format, const void* pixels);

    GlObject mTexture = GlObject::texture();
    int mWidth;
    int mHeight;
    Ref<Texture2D> mPalette;
};

}  // namespace engine
