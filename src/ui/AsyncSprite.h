#pragma once

#include <string>

#include "engine/scene/Sprite.h"

/// Shows a placeholder until a picture has been loaded in the background. The sprite shown is the child with tag 0.
///
/// The node's colour, which is black until it is set, tints a texture that had to be waited for, and nothing else.
class AsyncSprite : public engine::Node {
public:
    /// Null without a placeholder.
    static AsyncSprite* createWithSprite(engine::Sprite* placeholder);

    AsyncSprite() { setColor(engine::kBlack); }
    bool initWithSprite(engine::Sprite* placeholder);

    /// Both show at once what is in the caches already, and keep what is shown when the load fails.
    void setAsyncTexture(const std::string& path);
    void setAsyncFrame(const std::string& frameName, const std::string& sheetPath);

private:
    void loadInBackground(void (AsyncSprite::*done)());
    void loadImageDone();
    void loadFrameDone();
    bool showCachedFrame();
    /// False for null.
    bool show(engine::Sprite* sprite);

    std::string mTexturePath;
    std::string mFrameName;
    std::string mPlistPath;
};
