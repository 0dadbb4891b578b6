/*
 * Holds an OpenGL name with its delete function, and calls that function once, when the last owner
 * in a chain of moves ends.
 */
#pragma once

#include <utility>

namespace engine {

/// Owns one OpenGL object, which the API knows by a number.
class GlObject {
public:
    static GlObject texture();
    static GlObject buffer();
    static GlObject framebuffer();
    static GlObject program();
    static GlObject shader(unsigned type);

    // Leaves 0 in the source, which its destructor skips, so the object is not deleted twice.
    GlObject(GlObject&& other) noexcept : mName(std::exchange(other.mName, 0)), mDestroy(other.mDestroy) {}
    GlObject& operator=(GlObject&&) = delete;
    ~GlObject() {
        if (mName != 0) mDestroy(mName);
    }

    unsigned name() const { return mName; }

private:
    using Destroy = void (*)(unsigned);

    GlObject(unsigned name, Destroy destroy) : mName(name), mDestroy(destroy) {}

    unsigned mName;
    Destroy mDestroy;
};

}  // namespace engine
