/*
 * Loads a bitmap font and builds a label with it, setting the text last so that it is measured
 * once, with the width already in place.
 */
#include "engine/text/LabelBMFont.h"

#include "engine/text/BitmapFont.h"

namespace engine {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextAlignment alignment) {
    const Ref<Font> font = BitmapFont::load(fntFile);
    if (!font) return nullptr;

    auto* label = engine::create<LabelBMFont>(font);
    label->setDimensions({width, 0});
    label->setHorizontalAlignment(alignment);
    label->setString(text);
    return label;
}

}  // namespace engine
