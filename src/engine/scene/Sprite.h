#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

/// A node that shows a picture, anchored at its centre. Its content size follows the picture's.
class Sprite : public Node {
public:
    /// A sprite that shows nothing yet.
    static Sprite* create();
    /// These give null when there is no such picture.
    static Sprite* create(const std::string& path);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();

    /// Shows `rect` of the texture. False, with nothing changed, for a null texture.
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    /// initWithTexture() with the whole of a picture file.
    bool initWithFile(const std::string& path);

    Texture2D* getTexture() const { return mTexture.get(); }
    /// Shows the whole texture; null shows nothing.
    void setTexture(Texture2D* texture);
    /// In texture pixels, y down.
    Rect getTextureRect() const { return mGeometry.rect; }
    void setTextureRect(const Rect& rect);
    /// A frame of what the sprite shows; null without a texture.
    SpriteFrame* getDisplayFrame() const;
    /// Null is ignored.
    void setDisplayFrame(SpriteFrame* frame);

    /// Mirrors the picture; the children stay as they are.
    void setFlipX(bool flip);
    void setFlipY(bool flip);

    BlendFunc getBlendFunc() const { return mBlend; }
    void setBlendFunc(BlendFunc blend) { mBlend = blend; }

    void draw() override;

protected:
    /// What draw() hands to the renderer, tinted as the sprite is now.
    const Quad& tintedQuad();

private:
    void show(const FrameGeometry& geometry);
    void layOutQuad();

    Ref<Texture2D> mTexture;
    Ref<SpriteFrame> mFrame;  ///< Held so that its cache counts it as used.
    FrameGeometry mGeometry;
    Quad mQuad;
    BlendFunc mBlend;
    bool mFlipX = false;
    bool mFlipY = false;
};

}  // namespace engine
