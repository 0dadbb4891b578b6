/*
 * Keeps a list of callbacks for each event name, tied to weak observer pointers, and calls those
 * of living observers in the order they were added. Entries of dead observers are skipped when
 * posting and removed at the next addObserver for that name.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Immortal.h"

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static Immortal<NotificationCenter> center;
    return *center;
}

void NotificationCenter::addObserver(Object& observer, const std::string& name, std::function<void()> callback) {
    std::vector<Observation>& observations = mObservations[name];
    const auto isOver = [](const Observation& observation) { return !observation.observer; };
    observations.erase(std::remove_if(observations.begin(), observations.end(), isOver), observations.end());
    observations.push_back({&observer, std::move(callback)});
}

void NotificationCenter::postNotification(const std::string& name) {
    // A copy, because a callback that adds an observer to this name may reallocate the list.
    const std::vector<Observation> observations = mObservations[name];
    for (const Observation& observation : observations) {
        // The Ref keeps the observer alive until its callback returns.
        if (const Ref<Object> observer = observation.observer.get()) observation.callback();
    }
}

}  // namespace engine
