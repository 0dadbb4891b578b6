#pragma once

#include <optional>
#include <string>

#include "engine/layout/LayoutOwner.h"
#include "engine/layout/TimelineManager.h"

namespace engine {

/// What a layout file describes.
struct Layout {
    Ref<Node> root;
    Ref<TimelineManager> timelines;
};

/// Reads a layout file (see docs/layout-format.md), hands its members and selectors to `owner` and starts its auto-play
/// timeline. A missing or faulty file, or one that nests itself, gives one log line and nothing, and binds nothing.
std::optional<Layout> readLayout(const std::string& file, LayoutOwner& owner);

}  // namespace engine
