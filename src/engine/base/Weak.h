#pragma once

#include <memory>
#include <type_traits>

namespace engine {

class Object;

/// Base of everything that a `Weak` can point to. Main thread only.
class Trackable {
public:
    Trackable() = default;
    /// A copy is another object: what pointed to the original does not follow it.
    Trackable(const Trackable&) noexcept {}
    Trackable& operator=(const Trackable&) noexcept { return *this; }

protected:
    ~Trackable() = default;

private:
    template <class T>
    friend class Weak;

    std::weak_ptr<const void> life() const {
        if (!mLife) mLife = std::make_shared<char>();
        return mLife;
    }

    mutable std::shared_ptr<const void> mLife;
};

/// A pointer that does not keep its target alive, and reads null once the target is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : mTarget(target) {
        // A node that is also a listener is trackable twice over; either part would do.
        using Part = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;
        if (target) mLife = static_cast<const Trackable*>(static_cast<const Part*>(target))->life();
    }

    T* get() const { return mLife.expired() ? nullptr : mTarget; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* mTarget = nullptr;
    std::weak_ptr<const void> mLife;
};

}  // namespace engine
