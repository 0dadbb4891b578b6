#pragma once

#include <string>

#include "engine/widgets/MenuItem.h"

namespace engine {

/// Is told the nodes that a layout gives a `member` name.
class LYTMemberVariableAssigner : public Trackable {
public:
    virtual void assignMember(const std::string& name, Node& node) = 0;

protected:
    ~LYTMemberVariableAssigner() = default;
};

/// Is asked what a click does, for each button that a layout gives a `selector`.
class LYTSelectorResolver : public Trackable {
public:
    virtual MenuItem::Callback resolveSelector(const std::string& name, MenuItem& sender) = 0;

protected:
    ~LYTSelectorResolver() = default;
};

/// What a layout is read for. It also makes the nodes that hold other layouts, since those are owners in their turn.
class LayoutOwner : public LYTSelectorResolver, public LYTMemberVariableAssigner {
public:
    virtual Ref<Node> createNestedLayout(const std::string& file) = 0;
    virtual Ref<MenuItem> createLayoutButton(const std::string& faceFile) = 0;

protected:
    ~LayoutOwner() = default;
};

}  // namespace engine
