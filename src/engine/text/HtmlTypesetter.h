#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct HtmlText;

/// HTML set in lines: a label for each stretch of text that looks alike, and a sprite for each picture.
struct HtmlPage {
    struct Piece {
        Ref<Node> node;  ///< Anchored at its bottom left. The page hangs from y = 0.
        std::optional<int> id;
    };

    std::vector<Piece> pieces;
    Size size;
};

/// Wraps at `width` unless that is 0. The pieces of a line share their baseline.
HtmlPage typeset(const HtmlText& text, float width);

}  // namespace engine
