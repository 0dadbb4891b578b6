#pragma once

#include <optional>
#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// The border of a picture that does not stretch, in its pixels.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A picture stretched to the content size without distorting its corners, anchored at its centre. It starts as
/// large as the picture. When it is smaller than its border, the border shrinks to fit.
class Scale9Sprite : public Node {
public:
    /// `picture` names a sprite frame or a file. Without insets a third of each side is border. Null when there is no
    /// such picture.
    static Scale9Sprite* create(const std::string& picture, std::optional<Insets> insets = {});
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, std::optional<Insets> insets = {});

    Scale9Sprite(SpriteFrame& frame, std::optional<Insets> insets);

    void draw() override;

private:
    Ref<SpriteFrame> mFrame;
    Insets mInsets;
};

}  // namespace engine
