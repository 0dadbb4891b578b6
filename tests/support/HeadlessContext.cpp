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

#if defined(__SANITIZE_ADDRESS__)
#define WITH_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WITH_ADDRESS_SANITIZER
#endif
#endif

#ifdef WITH_ADDRESS_SANITIZER
// The GL driver is a library loaded at run time, with thread-local storage of its own. To find where such storage
// begins, the sanitizer runtime trusts a header that today's C library no longer writes: when the driver's block
// happens to start 16 bytes into a page, which depends on nothing but the heap's layout, it reads garbage bounds, and
// the leak check crashes on them at exit. Without that guess the leak check still scans those blocks, since it counts
// what the dynamic loader allocates as reachable; only the runtime's own record of their bounds is given up.
//
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name that the runtime looks for.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

HeadlessContext::HeadlessContext(int width, int height) {
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    mSurface = eglCreatePbufferSurface(egl().display, egl().config, size);
    require(mSurface != EGL_NO_SURFACE && eglMakeCurrent(egl().display, mSurface, mSurface, egl().context));
}

HeadlessContext::~HeadlessContext() {
    eglMakeCurrent(egl().display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl().context);
    eglDestroySurface(egl().display, mSurface);
}
