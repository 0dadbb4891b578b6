#pragma once

#include <functional>

#include "engine/base/Object.h"

namespace engine {

/// Stands between a node's drawing and the screen; see Node::setFilter.
class NodeFilter : public Object {
public:
    bool isActive() const { return mActive; }
    void setActive(bool active) { mActive = active; }

    /// Shows, in its own way, what `drawNode` draws.
    virtual void apply(const std::function<void()>& drawNode) = 0;

private:
    bool mActive = false;
};

}  // namespace engine
