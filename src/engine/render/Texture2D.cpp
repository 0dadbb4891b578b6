/*
 * Creates textures on the GPU, either with four bytes a pixel or as one-byte indices beside a
 * small texture of colours. The factories refuse sizes that the GPU cannot take, while the
 * constructors upload unchecked. Uploading, filtering and writing first bind the texture to unit
 * 0, replacing what was bound there.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/Image.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

bool gpuTakes(int width, int height) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
}

}  // namespace

Ref<Texture2D> Texture2D::fromImage(const Image& image) {
    if (!gpuTakes(image.width(), image.height())) return nullptr;
    if (image.palette()) return makeRef<Texture2D>(image.width(), image.height(), *image.palette());
    return makeRef<Texture2D>(image.width(), image.height(), image.pixels().data());
}

Ref<Texture2D> Texture2D::blank(int width, int height) {
    if (!gpuTakes(width, height)) return nullptr;
    return makeRef<Texture2D>(width, height, nullptr);
}

Texture2D::Texture2D(int width, int height, const Color4B* pixels) : mWidth(width), mHeight(height) {
    upload(GL_RGBA, pixels);
}

Texture2D::Texture2D(int width, int height, const Palette& palette)
    : mWidth(width), mHeight(height), mPalette(makeRef<Texture2D>(palette.colors.size(), 1, palette.colors.data())) {
    // Each index has to fetch exactly its own colour, as neighbours in a palette need not be
    // related.
    mPalette->setAntiAliased(false);
    upload(GL_LUMINANCE, palette.indices.data());
}

void Texture2D::upload(unsigned format, const void* pixels) {
    bind(0);
    // By default OpenGL expects rows to start at multiples of four bytes. Rows of 5 one-byte
    // pixels would be read as 8 bytes each, skewing the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // With null `pixels` this only reserves storage, and the contents are undefined until
    // something is drawn or written.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), mWidth, mHeight, 0, format, GL_UNSIGNED_BYTE, pixels);
    // OpenGL ES 2 shows textures of any size only when they do not repeat.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Also needed for the texture to show at all: the default minifying filter wants mipmaps,
    // which are not made here.
    setAntiAliased(true);
}

Rect Texture2D::regionOf(const Rect& pixels) const {
    const Size whole = getContentSize();
    return {{pixels.origin.x / whole.width, pixels.origin.y / whole.height},
            {pixels.size.width / whole.width, pixels.size.height / whole.height}};
}

size_t Texture2D::getByteCount() const {
    // Widened before multiplying, so large sides do not overflow an int. A palette texture of 100
    // x 50 with 256 colours counts 5000 + 1024 = 6024 bytes, an ordinary one 20000.
    const size_t pixels = static_cast<size_t>(mWidth) * mHeight;
    return mPalette ? pixels + mPalette->getByteCount() : pixels * sizeof(Color4B);
}

void Texture2D::setAntiAliased(bool antiAliased) {
    // The mean of two indices is no colour between theirs.
    const GLint filter = antiAliased && !mPalette ? GL_LINEAR : GL_NEAREST;
    bind(0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Texture2D::write(int x, int y, const Image& image) {
    bind(0);
    // The format must match the one the texture was made with, so this is for textures of four
    // bytes a pixel. The image must lie wholly inside the texture.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels().data());
}

void Texture2D::bind(int unit) const {
    // The unit stays active, so the texture calls that follow a bind act on this texture.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, mTexture.name());
}

}  // namespace engine
