#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// The letters of one line, from `begin` up to `end`, without the break that ended it.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

/// Cuts a text at its line feeds and wherever a line would grow beyond `maxWidth` (0 for no limit): at a blank, after
/// a hyphen or next to a Chinese letter, and inside a word only when that has a line to itself. `advances` holds the
/// width of each letter. An empty text has no lines.
std::vector<TextLine> breakLines(std::u32string_view text, const std::vector<float>& advances, float maxWidth);

}  // namespace engine
