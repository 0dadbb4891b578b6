#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/Label.h"

namespace engine {

/// What an element hands down to everything inside it.
struct HtmlStyle {
    std::string fontName;
    float fontSize = 24;
    Color3B color = kWhite;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Left;
    std::optional<int> id;  ///< Of the nearest element that has a numeric one.
};

/// A piece of HTML, flattened to letters and the runs of them that look alike.
struct HtmlText {
    /// The letter that holds a picture's place.
    static constexpr char32_t kPicture = 0xFFFC;

    struct Run {
        size_t begin = 0;
        size_t end = 0;
        HtmlStyle style;
        std::string picture;  ///< Of a run that is one `kPicture`.
        Size pictureSize;     ///< A side of 0 is not given.
    };

    /// Takes any input: faulty markup is repaired as a browser would, and unknown tags only show their content.
    /// Of a text with thousands of tags, only the start is read.
    static HtmlText parse(const std::string& html, const HtmlStyle& base);

    std::u32string letters;  ///< White space is collapsed; a line feed is a break.
    std::vector<Run> runs;   ///< In order; every letter lies in one.
};

}  // namespace engine
