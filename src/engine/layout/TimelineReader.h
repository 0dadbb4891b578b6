#pragma once

#include <map>
#include <string>

#include "engine/layout/LayoutElement.h"
#include "engine/layout/Timeline.h"

namespace engine {

/// A node that timelines can name, and the size that its position's shares are of.
struct TrackTarget {
    Ref<Node> node;
    Size parentSize;
};

using TrackTargets = std::map<std::string, TrackTarget>;

/// Reads a <timeline> element. Throws LayoutFault.
Timeline readTimeline(LayoutElement& element, const TrackTargets& targets);

}  // namespace engine
