#pragma once

#include "engine/render/Texture2D.h"

#include <string>
#include <unordered_map>

namespace engine {

/// Keeps one texture for each picture file, under the file's full path.
class TextureCache {
public:
    static TextureCache& instance();

    /// The texture of a PNG or JPEG file, loaded when first asked for. Null when it cannot be loaded.
    Texture2D* addImage(const std::string& path);
    /// The texture kept under `key`, made from `image` when there is none yet.
    Texture2D* addImage(const Image& image, const std::string& key);
    /// What is kept under a key or a file's name; loads nothing.
    Texture2D* textureForKey(const std::string& key) const;

    void removeTextureForKey(const std::string& key);
    /// Drops the textures that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    size_t getByteCount() const;

private:
    std::unordered_map<std::string, Ref<Texture2D>> mTextures;
};

}  // namespace engine
