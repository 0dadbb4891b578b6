#pragma once

#include <string>

#include "engine/layout/LayoutElement.h"
#include "engine/layout/LayoutOwner.h"

namespace engine {

/// An element that is to become a node, and what it is read with.
struct NodeSource {
    LayoutElement& element;
    Size parentSize;
    LayoutOwner& owner;
    /// Takes a part of the node that is a member in its own right.
    std::function<void(const std::string& name, Node& part, Size parentSize)> addMember;
};

/// Makes the node of an element from its attributes, without its children. Throws LayoutFault.
Ref<Node> buildNode(const NodeSource& source);

}  // namespace engine
