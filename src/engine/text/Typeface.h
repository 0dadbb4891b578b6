#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

/// A TrueType or OpenType file, read with FreeType. A face is loaded once and kept for the life of the process.
class Typeface {
public:
    /// How a letter is turned into pixels.
    struct Rendering {
        float pixelSize = 0;
        bool bold = false;
        float shift = 0;  ///< To the right, by less than a pixel.
    };

    /// A letter in white, and where its top left corner lies from the pen, y up.
    struct Bitmap {
        Image image{0, 0};
        int left = 0;
        int top = 0;
    };

    /// The face of a font file, or the fallback face for a name that is no such file, as "Helvetica". Null, with
    /// a log line, for a broken file.
    static const Typeface* named(const std::string& name);
    /// The face that stands in for unknown fonts and missing letters: the game's own, else the system's.
    static const Typeface* fallback();

    explicit Typeface(std::string bytes);
    ~Typeface();

    bool has(char32_t letter) const;
    /// As a fraction of the font size, kerning included.
    float advance(char32_t letter, char32_t next, bool bold) const;
    Bitmap render(char32_t letter, const Rendering& rendering) const;

private:
    struct Face;

    static const Typeface* load(const std::string& path);

    std::unique_ptr<Face> mFace;
};

}  // namespace engine
