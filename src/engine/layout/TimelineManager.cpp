/*
 * Runs a timeline as an action on the root that turns progress into a time and shows each track at
 * it. When the sequence reaches its end, complete() starts the following timeline and then
 * reports. The closures point into mTimelines, which is const and so stays in place.
 */
#include "engine/layout/TimelineManager.h"

#include <algorithm>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

void showAt(const Timeline& timeline, float time) {
    for (const Track& track : timeline.tracks) track.showAt(time);
}

}  // namespace

TimelineManager::TimelineManager(Node& root, std::vector<Timeline> timelines, std::string autoPlay)
    : mRoot(&root), mTimelines(std::move(timelines)), mAutoPlay(std::move(autoPlay)) {}

float TimelineManager::getLength(const std::string& name) const {
    const Timeline* timeline = find(name);
    return timeline ? timeline->length : 0;
}

bool TimelineManager::run(const std::string& name) {
    const Timeline* timeline = find(name);
    if (!timeline || !mRoot) return false;
    stop();
    // Rests the tracks of all timelines, not just the new one's, so that a property which only an
    // earlier timeline changed does not keep its last value.
    for (const Timeline& other : mTimelines) {
        for (const Track& track : other.tracks) track.showAtRest();
    }
    showAt(*timeline, 0);

    // The action's reference to the manager is what keeps the timeline there for it.
    const auto show = [timeline](float progress) { showAt(*timeline, progress * timeline->length); };
    const auto end = [self = Ref<TimelineManager>(this), timeline] { self->complete(*timeline); };
    mPlayback = mRoot->runAction(actions::sequence({actions::tween(timeline->length, show), actions::call(end)}));
    return true;
}

void TimelineManager::stop() {
    if (mRoot && mPlayback) mRoot->stopAction(mPlayback.get());
}

const Timeline* TimelineManager::find(const std::string& name) const {
    const auto found = std::find_if(mTimelines.begin(), mTimelines.end(),
                                    [&](const Timeline& timeline) { return timeline.name == name; });
    return found == mTimelines.end() ? nullptr : &*found;
}

void TimelineManager::complete(const Timeline& timeline) {
    // run() stops the action whose closure holds a reference to this manager, and the callback may
    // release the layout, while `timeline` lives in this object and is still needed.
    const Ref<TimelineManager> keepAlive(this);
    run(timeline.next);
    // A copy, so that the callback can set another one while it runs.
    if (const CompletionCallback callback = mOnCompleted) callback(timeline.name);
}

}  // namespace engine
