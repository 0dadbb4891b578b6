#pragma once

#include "engine/scene/Node.h"

/// The node as a `Kind` if it is one and has the tag, else null.
template <class Kind>
Kind* withTag(engine::Node& node, int tag) {
    return node.getTag() == tag ? dynamic_cast<Kind*>(&node) : nullptr;
}

/// The first `Kind` with the tag under `node`, depth first.
template <class Kind>
Kind* descendantWithTag(const engine::Node& node, int tag) {
    for (const auto& child : node.getChildren()) {
        if (Kind* found = withTag<Kind>(*child, tag)) return found;
        if (Kind* found = descendantWithTag<Kind>(*child, tag)) return found;
    }
    return nullptr;
}

/// The nearest `Kind` with the tag above `node`.
template <class Kind>
Kind* ancestorWithTag(const engine::Node& node, int tag) {
    for (engine::Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (Kind* found = withTag<Kind>(*ancestor, tag)) return found;
    }
    return nullptr;
}
