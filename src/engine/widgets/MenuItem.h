#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// Something to press in a `Menu`, anchored at its centre. The menu selects it while a finger is on it, and ends that
/// with `unselected` and `activate` when the finger lifts there, or else with `cancelled`.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem& sender)>;

    MenuItem();

    void setCallback(Callback callback) { mCallback = std::move(callback); }

    bool isEnabled() const { return mEnabled; }
    virtual void setEnabled(bool enabled);

    bool isSelected() const { return mSelected; }
    virtual void selected();
    virtual void unselected();
    virtual void cancelled() { unselected(); }

    /// Calls the callback of an enabled item. The callback may remove the item.
    virtual void activate();

protected:
    /// The item has become selected or enabled, or has ceased to be.
    virtual void showState() {}

private:
    Callback mCallback;
    bool mEnabled = true;
    bool mSelected = false;
};

}  // namespace engine
