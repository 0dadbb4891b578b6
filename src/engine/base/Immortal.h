#pragma once

#include <new>
#include <utility>

namespace engine {

/// A static that is never destroyed. The process may end while worker threads run and after the GL context
/// has gone, so process-wide state must outlast the static destructors:
///
///     static Immortal<Cache> cache;
///     return *cache;
template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args) {
        new (mStorage) T(std::forward<Args>(args)...);
    }
    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;

    T& operator*() { return *std::launder(reinterpret_cast<T*>(mStorage)); }
    T* operator->() { return &**this; }

private:
    alignas(T) unsigned char mStorage[sizeof(T)];
};

}  // namespace engine
