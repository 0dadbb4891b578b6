#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Object.h"

class LayoutContainer;

/// Uses the time on the login frame to load the sprite sheets and then the heaviest layouts, a little in each
/// frame, so that the first pages open quickly. Nothing is loaded twice, however often the player logs in.
class Preloader {
public:
    /// One frame's share of the work.
    void step();

    bool areSheetsLoaded() const { return mSheets && mSheets->empty(); }

    /// Leaves the layouts to the layout manager's pool.
    void releaseLayouts() { mLayouts.clear(); }

private:
    void loadNextSheet();
    void loadLayoutsDue();

    std::optional<std::deque<std::string>> mSheets;  ///< Those still to load, once the list has been read.
    std::vector<engine::Ref<LayoutContainer>> mLayouts;
    std::set<std::string> mLayoutsMade;
    int mFrame = 0;
};
