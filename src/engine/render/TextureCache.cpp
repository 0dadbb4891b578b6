/*
 * Turns picture files into textures and hands the same texture out again for as long as it stays
 * in the map. Direct and background loading both end in the overload that takes an image, the one
 * place where the map grows. Growth sets a flag, which the check at the end of a frame consumes to
 * decide whether adding up the bytes is worthwhile.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/DropUnused.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// A key that names no file stays as it is.
std::string fullKey(const std::string& key) { return FileUtils::instance().fullPathForFilename(key); }

}  // namespace

TextureCache& TextureCache::instance() {
    static Immortal<TextureCache> cache;
    return *cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (Texture2D* known = textureForKey(path)) return known;
    const auto image = Image::load(path, paletteUseOf(path));
    return image ? addImage(*image, path) : nullptr;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    // A background load may finish after the same file has been loaded directly; the texture
    // already kept then wins, and pointers handed out earlier stay good.
    if (Texture2D* known = textureForKey(key)) return known;
    const Ref<Texture2D> texture = Texture2D::fromImage(image);
    if (!texture) {
        log("%s: the GPU takes no texture of %d x %d pixels", key.c_str(), image.width(), image.height());
        return nullptr;
    }
    mTextures.emplace(fullKey(key), texture);
    mHasGrown = true;
    return texture.get();
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture2D*)> done) {
    // How to treat the palette is settled at the request, so a prefix list read while the load
    // runs does not affect it.
    mBackground.load(path, paletteUseOf(path), [this, path, done = std::move(done)](const std::optional<Image>& image) {
        done(image ? addImage(*image, path) : nullptr);
    });
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    const auto found = mTextures.find(fullKey(key));
    return found == mTextures.end() ? nullptr : found->second.get();
}

void TextureCache::removeUnusedTextures() { dropUnused(mTextures); }

void TextureCache::removeAllTextures() { mTextures.clear(); }

size_t TextureCache::getByteCount() const {
    size_t bytes = 0;
    for (const auto& [key, texture] : mTextures) bytes += texture->getByteCount();
    return bytes;
}

void TextureCache::enforceByteLimit() {
    // The flag is cleared even below the limit. With a limit of 100, a frame that grows the cache
    // from 90 to 110 drops unused textures; the next frame, adding nothing, skips the sum even if
    // 110 are still in use.
    if (std::exchange(mHasGrown, false) && getByteCount() >= mByteLimit) removeUnusedTextures();
}

bool TextureCache::buildPaletteProgram(std::string_view fragmentSource) {
    const auto program = ShaderProgram::build("ShaderPositionTextureColor_Palette",
                                              ShaderProgram::kPositionTextureColorVertex, fragmentSource);
    if (!program) return false;
    Renderer::instance().setPaletteProgram(program);
    setImgPaletteEnable(true);

    std::istringstream list(FileUtils::instance().getFileData(kPaletteList).value_or(""));
    mPalettePrefixes.clear();
    // Prefixes are split at white space, so none can contain a blank. Without the file the list is
    // empty and each picture has its palette expanded.
    for (std::string prefix; list >> prefix;) mPalettePrefixes.push_back(prefix);
    return true;
}

PaletteUse TextureCache::paletteUseOf(const std::string& path) const {
    // Searching backwards from position 0 can match only at the start. The path is compared as the
    // caller wrote it, not as the full path.
    const auto beginsPath = [&](const std::string& prefix) { return path.rfind(prefix, 0) == 0; };
    const bool listed = std::any_of(mPalettePrefixes.begin(), mPalettePrefixes.end(), beginsPath);
    return listed ? PaletteUse::Keep : PaletteUse::Expand;
}

}  // namespace engine
