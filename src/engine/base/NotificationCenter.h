#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

/// Posted when the application comes back from the background.
inline constexpr char kEventComeToForeground[] = "event_come_to_foreground";

/// Tells objects of events that are known by name. Main thread only.
class NotificationCenter {
public:
    static NotificationCenter& instance();

    /// Has `callback` called for each notification of that name, for as long as `observer` lives.
    void addObserver(Object& observer, const std::string& name, std::function<void()> callback);
    /// A callback may add and destroy observers; those it adds are told from the next time on.
    void postNotification(const std::string& name);

private:
    struct Observation {
        Weak<Object> observer;
        std::function<void()> callback;
    };

    std::map<std::string, std::vector<Observation>> mObservations;
};

}  // namespace engine
