#pragma once

/// Makes an OpenGL ES 2 context current that draws into memory and needs no display. The context itself lasts as long
/// as the process, as the renderer's GL objects do; only the frame belongs to this object.
class HeadlessContext {
public:
    /// Throws when the machine has no such context to give.
    HeadlessContext(int width, int height);
    HeadlessContext(const HeadlessContext&) = delete;
    ~HeadlessContext();

private:
    void* mSurface;
};
