/*
 * Changes a listener set from inside its own broadcast: a removed listener is still called, a
 * destroyed one is not, and an added one waits for the next broadcast.
 */
#include "core/ListenerSet.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Listener : engine::Trackable {
    explicit Listener(char letter) : name(letter) {}
    char name;
};

TEST(ListenerSet, ABroadcastStillCallsTheRemovedButNotTheDestroyedOrTheNew) {
    std::optional<Listener> listeners[] = {Listener('a'), Listener('b'), Listener('c'), Listener('d')};
    ListenerSet<Listener> set;
    // Adds c, a, b and a again; calls follow the array order, once per listener.
    for (const int index : {2, 0, 1, 0}) set.add(&*listeners[index]);

    std::string called;
    set.forEach([&](Listener& listener) {
        called += listener.name;
        set.remove(&*listeners[1]);
        listeners[2].reset();
        set.add(&*listeners[3]);
    });
    EXPECT_EQ(called, "ab");

    called.clear();
    set.forEach([&](Listener& listener) { called += listener.name; });
    EXPECT_EQ(called, "ad");
}

}  // namespace
