#pragma once

#include "engine/render/BackgroundImages.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Keeps one texture for each picture file, under the file's full path.
class TextureCache {
public:
    static constexpr char kPaletteList[] = "shader/palette-images.txt";

    static TextureCache& instance();

    /// The texture of a PNG or JPEG file, loaded when first asked for. Null when it cannot be loaded.
    Texture2D* addImage(const std::string& path);
    /// The texture kept under `key`, made from `image` when there is none yet.
    Texture2D* addImage(const Image& image, const std::string& key);
    /// Reads the file on another thread. `done` gets its texture, or null, on the main thread in a later frame.
    void addImageAsync(const std::string& path, std::function<void(Texture2D*)> done);
    /// What is kept under a key or a file's name; loads nothing.
    Texture2D* textureForKey(const std::string& key) const;

    /// Drops the textures that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    size_t getByteCount() const;
    /// From this many bytes on, a frame that has added a texture ends by dropping the unused ones. Textures in use
    /// are never dropped, so the cache may hold more.
    void setByteLimit(size_t bytes) { mByteLimit = bytes; }
    /// For the end of a frame: within one, callers rely on the textures that they have just been given.
    void enforceByteLimit();

    /// Builds the program that draws palette textures, and switches palette images on; false when it does not compile.
    /// From then on an indexed PNG keeps its palette when its name begins with a line of kPaletteList. Shader sprites
    /// cannot draw palette textures, which is why a picture has to be listed.
    bool buildPaletteProgram(std::string_view fragmentSource);

private:
    PaletteUse paletteUseOf(const std::string& path) const;

    std::vector<std::string> mPalettePrefixes;
    BackgroundImages mBackground;
    std::unordered_map<std::string, Ref<Texture2D>> mTextures;
    size_t mByteLimit = SIZE_MAX;
    bool mHasGrown = false;
};

}  // namespace engine
