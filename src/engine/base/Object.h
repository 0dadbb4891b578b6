#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/base/Weak.h"

namespace engine {

/// Base of the engine's counted objects. An object lives on the heap, is made by `makeRef` or by its class's
/// `create`, and is destroyed when its last `Ref` goes. Counts belong to the main thread.
class Object : public Trackable {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// How many `Ref`s hold the object; a cache that reads 1 knows that nobody else uses it.
    int referenceCount() const { return mReferences; }

private:
    template <class T>
    friend class Ref;

    void retain() const { ++mReferences; }
    void release() const;

    mutable int mReferences = 0;
};

/// A counted reference to an `Object`. The count is in the object, so a `Ref` may be made from any plain
/// pointer: `Ref<Node> keepAlive(this)` carries a node through a callback that may remove it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : mObject(object), mCounted(object) { retain(); }
    Ref(const Ref& other) : mObject(other.mObject), mCounted(other.mCounted) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (mCounted) mCounted->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    explicit operator bool() const { return mObject != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.mObject == b.mObject; }
    friend bool operator!=(const Ref& a, const Ref& b) { return a.mObject != b.mObject; }
    friend bool operator==(const Ref& a, T* b) { return a.mObject == b; }
    friend bool operator!=(const Ref& a, T* b) { return a.mObject != b; }

private:
    void retain() const {
        if (mCounted) mCounted->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(mObject, other.mObject);
        std::swap(mCounted, other.mCounted);
    }

    T* mObject = nullptr;
    const Object* mCounted = nullptr;  ///< Kept apart so that a member `Ref<T>` needs only a declaration of T.
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Holds new objects to the end of the frame, so that a factory can hand out a plain pointer which its
/// caller, a script included, keeps by adding it to a parent or simply drops.
namespace autoreleasePool {
void add(Ref<Object> object);
/// Lets go of everything added so far. The director calls it after each frame.
void drain();
}  // namespace autoreleasePool

/// Hands `object` to the pool and returns it as a plain pointer. Null stays null.
template <class T>
T* autoreleased(const Ref<T>& object) {
    if (object) autoreleasePool::add(object);
    return object.get();
}

/// The body of a plain `create`: a new object that lives at least to the end of the frame.
template <class T, class... Args>
T* create(Args&&... args) {
    return autoreleased(makeRef<T>(std::forward<Args>(args)...));
}

}  // namespace engine
