#pragma once

#include <optional>

#include "engine/scene/Node.h"

/// One entry of a recycling list.
class ReViSvItemData : public engine::Object {
public:
    engine::Point m_ptPosition;  ///< Where its view goes in the scroll view's container.
    int m_iIdx = 0;              ///< For the list's user; the list never looks at it.

private:
    friend class ReViScrollViewFacade;

    std::optional<size_t> mViewIndex;  ///< Of the view that shows the entry now.
};

/// A view that a recycling list moves from entry to entry. Whatever implements it is a node as well.
class ReViSvItemNodeFacade : public engine::Trackable {
public:
    virtual void initItemView() = 0;
    /// The view is in the entry's place, and is to show it.
    virtual void refreshItemView(ReViSvItemData* entry) = 0;
    /// The view as a node, for the list that from now on keeps it alive.
    virtual engine::Ref<engine::Node> handOverNode() = 0;

protected:
    ~ReViSvItemNodeFacade() = default;
};
