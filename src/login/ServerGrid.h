#pragma once

#include <vector>

#include "layout/LayoutContainer.h"

namespace engine {
class ScrollView;
}
struct GameServer;

/// One list of the server panel: a layout whose first row has two columns, under which the other rows follow.
struct ServerGrid {
    const char* file;
    const char* leftColumn;
    const char* rightColumn;
    bool needsRightColumn;  ///< To list anything. The left one is always needed.

    /// Replaces the content of `view` by a cell for each server, and scrolls to the top. A tap on a cell reaches
    /// `listener` with the server's id as the tag.
    void show(engine::ScrollView& view, const std::vector<const GameServer*>& servers,
              LayoutContainer::LayoutContainerListener& listener) const;
};
