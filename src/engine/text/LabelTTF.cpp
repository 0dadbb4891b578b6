/*
 * Builds labels from a font name, size and weight, and keeps these so that the font can be loaded
 * again at another size.
 */
#include "engine/text/LabelTTF.h"

#include "engine/text/TrueTypeFont.h"

namespace engine {

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                           TextAlignment alignment, VerticalTextAlignment verticalAlignment, bool bold) {
    const Ref<Font> font = TrueTypeFont::load(fontName, fontSize, bold);
    if (!font) return nullptr;

    auto* label = engine::create<LabelTTF>(font, fontName, fontSize, bold);
    label->setDimensions(dimensions);
    label->setHorizontalAlignment(alignment);
    label->setVerticalAlignment(verticalAlignment);
    // Comes last, so that the text is laid out once, in its final box.
    label->setString(text);
    return label;
}

// Name, size and weight should describe the given font, as a later change of size loads from them.
LabelTTF::LabelTTF(Ref<Font> font, std::string fontName, float fontSize, bool bold)
    : Label(std::move(font)), mFontName(std::move(fontName)), mFontSize(fontSize), mBold(bold) {}

void LabelTTF::setFontSize(float size) {
    const Ref<Font> font = TrueTypeFont::load(mFontName, size, mBold);
    // A failed load leaves the old font and size in place.
    if (!font) return;
    mFontSize = size;
    setFont(font);
}

}  // namespace engine
