#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Weak.h"

/// Listeners that the set does not own, ordered by address. `T` derives from `engine::Trackable`, so a
/// listener that is destroyed drops out by itself. Main thread only.
template <class T>
class ListenerSet {
public:
    /// Null, and a listener that is already there, change nothing.
    void add(T* listener) {
        if (!listener) return;
        Members members = without(listener);
        const auto isLater = [&](const auto& member) { return std::less<T*>()(listener, member.get()); };
        members.emplace(std::find_if(members.begin(), members.end(), isLater), listener);
        mMembers = std::make_shared<const Members>(std::move(members));
    }

    void remove(const T* listener) {
        if (contains(listener)) mMembers = std::make_shared<const Members>(without(listener));
    }

    void clear() { mMembers.reset(); }

    bool contains(const T* listener) const {
        return anyOf([&](const T& member) { return &member == listener; });
    }

    bool empty() const {
        return !anyOf([](const T&) { return true; });
    }

    /// Calls `visit(T&)` for the listeners that were in the set when the broadcast began: one removed meanwhile
    /// is still called, one destroyed meanwhile is not. A listener may even destroy the set.
    template <class Visit>
    void forEach(Visit&& visit) const {
        anyOf([&](T& listener) {
            visit(listener);
            return false;
        });
    }

    /// `forEach` from the highest address down.
    template <class Visit>
    void forEachBackward(Visit&& visit) const {
        const auto snapshot = mMembers;
        if (!snapshot) return;
        for (auto member = snapshot->rbegin(); member != snapshot->rend(); ++member) {
            if (*member) visit(*member->get());
        }
    }

    /// `forEach` for a member function: `listeners.notify(&Listener::onTimeout, opcode)`.
    template <class Method, class... Args>
    void notify(Method method, const Args&... args) const {
        forEach([&](T& listener) { (listener.*method)(args...); });
    }

private:
    using Members = std::vector<engine::Weak<T>>;

    template <class Test>
    bool anyOf(Test&& test) const {
        const auto snapshot = mMembers;
        return snapshot && std::any_of(snapshot->begin(), snapshot->end(),
                                       [&](const auto& member) { return member && test(*member.get()); });
    }

    Members without(const T* listener) const {
        Members others;
        forEach([&](T& member) {
            if (&member != listener) others.emplace_back(&member);
        });
        return others;
    }

    std::shared_ptr<const Members> mMembers;  ///< Replaced, never changed, so a broadcast copies nothing.
};
