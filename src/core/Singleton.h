#pragma once

/// Gives `T` one process-wide instance, made on first use. It lives until `Free`, and is not destroyed when
/// the process ends. Safe to use while the library loads; main thread only.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* Get() {
        if (!sInstance) sInstance = new T();
        return sInstance;
    }

    /// The instance if there is one, for destructors that must not bring it back.
    static T* Existing() { return sInstance; }

    /// Deletes the instance. The next `Get` makes a fresh one.
    static void Free() {
        delete sInstance;
        sInstance = nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* sInstance = nullptr;
};
