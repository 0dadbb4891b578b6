#include "support/HeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("No headless GL context: EGL error " + std::to_string(eglGetError()));
}

struct Egl {
    Egl() {
        // Tests run side by side, so the software rasteriser gains nothing from threads of its own.
        setenv("LP_NUM_THREADS", "0", 0);
        display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        require(eglInitialize(display, nullptr, nullptr));

        // clang-format off
        const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
        // clang-format on
        EGLint found = 0;
        require(eglChooseConfig(display, wanted, &config, 1, &found) && found == 1);

        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
        require(context != EGL_NO_CONTEXT);
    }

    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    EGLContext context = EGL_NO_CONTEXT;
};

const Egl& egl() {
    static const Egl shared;
    return shared;
}

}  // namespace

HeadlessContext::HeadlessContext(int width, int height) {
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    mSurface = eglCreatePbufferSurface(egl().display, egl().config, size);
    require(mSurface != EGL_NO_SURFACE && eglMakeCurrent(egl().display, mSurface, mSurface, egl().context));
}

HeadlessContext::~HeadlessContext() {
    eglMakeCurrent(egl().display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl().context);
    eglDestroySurface(egl().display, mSurface);
}
