/*
 * Ties C resources and descriptors to a scope: the owner closes what it holds when destroyed, and
 * ownership can be moved but not copied.
 */
#pragma once

#include <unistd.h>

#include <memory>
#include <utility>

namespace engine {

template <auto Close>
struct CloseWith {
    template <class T>
    void operator()(T* resource) const {
        Close(resource);
    }
};

/// Owns a C library's resource: `Handle<CURL, curl_easy_cleanup> easy(curl_easy_init())`.
template <class T, auto Close>
using Handle = std::unique_ptr<T, CloseWith<Close>>;

/// Owns a file or socket descriptor.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : mNumber(number) {}
    Descriptor(Descriptor&& other) noexcept : mNumber(std::exchange(other.mNumber, -1)) {}
    // `other` is taken by value, so after the swap it carries the old descriptor and closes it on
    // return.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(mNumber, other.mNumber);
        return *this;
    }
    ~Descriptor() {
        // 0 is a valid descriptor, so -1 stands for none.
        if (mNumber >= 0) ::close(mNumber);
    }

    int get() const { return mNumber; }
    explicit operator bool() const { return mNumber >= 0; }

private:
    int mNumber = -1;
};

}  // namespace engine
