#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/layout/Timeline.h"

namespace engine {

/// Plays the timelines of one layout, one at a time. It does so through an action on the layout's root, so they wait
/// while the layout is off the screen and end, unreported, when it is cleaned up.
class TimelineManager : public Object {
public:
    using CompletionCallback = std::function<void(const std::string& name)>;

    /// `autoPlay` is the name of a timeline, or empty.
    TimelineManager(Node& root, std::vector<Timeline> timelines, std::string autoPlay);

    bool has(const std::string& name) const { return find(name) != nullptr; }
    /// In seconds; 0 for an unknown name.
    float getLength(const std::string& name) const;

    /// Starts a timeline in place of the running one, whose end is not reported. False for an unknown name.
    bool run(const std::string& name);
    void runAutoPlay() { run(mAutoPlay); }
    void stop();

    /// Called at the end of each timeline, once the one that follows it has started. It may release the layout.
    void setCompletionCallback(CompletionCallback callback) { mOnCompleted = std::move(callback); }

private:
    const Timeline* find(const std::string& name) const;
    void complete(const Timeline& timeline);

    Weak<Node> mRoot;
    const std::vector<Timeline> mTimelines;
    const std::string mAutoPlay;
    Weak<Action> mPlayback;
    CompletionCallback mOnCompleted;
};

}  // namespace engine
