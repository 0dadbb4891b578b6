#pragma once

#include <map>
#include <string>

#include "engine/render/Image.h"
#include "engine/text/Font.h"

namespace engine {

/// A font of ready-made pictures, described by a file in the BMFont text format. A letter that it lacks, as in a
/// player's name, is taken from the fallback TrueType face.
class BitmapFont : public Font {
public:
    /// The font of a file, read when first asked for. Null, with a log line, when it or a picture of it is broken.
    static Ref<BitmapFont> load(const std::string& file);
    /// Forgets the fonts that were read, so that updated files take effect. Labels keep theirs.
    static void purgeCachedData();

    float lineHeight() const override { return mLineHeight; }
    float ascent() const override { return mBase; }
    float advance(char32_t letter, char32_t next) const override;
    std::optional<Glyph> glyph(char32_t letter, Point pen, float pixelsPerPoint) const override;

private:
    class Record;

    struct Letter {
        int page = 0;
        Rect pixels;
        Point offset;  ///< Of the picture's top left corner from the pen at the top of the line, y down.
        float advance = 0;
    };

    /// A picture of letters, which moves to the GPU when it is first drawn.
    struct Page {
        std::optional<Image> image;
        Ref<Texture2D> texture;
    };

    bool read(const std::string& file);
    bool readPage(const Record& record, const std::string& file);
    void readLetter(const Record& record);
    bool isComplete() const;
    const Font* substitute() const;

    float mSize = 0;
    float mLineHeight = 0;
    float mBase = 0;
    std::map<char32_t, Letter> mLetters;
    std::map<std::pair<char32_t, char32_t>, float> mKerning;
    mutable std::map<int, Page> mPages;
    mutable Ref<Font> mSubstitute;
};

}  // namespace engine
