// The natives of com.pelomar.desktop.Window: a window, its GL context and its input, from SDL.

#include <SDL.h>
#include <jni.h>

#include <string>
#include <string_view>

// The JVM finds a native by this name, so the package, class and method must match the Java
// declaration exactly.
#define WINDOW_NATIVE(Result, method) extern "C" JNIEXPORT Result JNICALL Java_com_pelomar_desktop_Window_##method

namespace {

/// Stays open, with its context, until the process ends.
SDL_Window* gWindow = nullptr;

/// Without a display SDL quietly falls back to a driver that shows nothing.
bool hasDisplay() {
    // SDL returns null here until its video part has started, so this may be called only after
    // SDL_Init has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

/// Empty, or what went wrong.
std::string openWindow(const char* title, int width, int height, bool headless) {
    // SDL would otherwise catch SIGINT and SIGTERM and turn them into quit events; this leaves
    // them to the JVM. Hints such as these must be set before SDL_Init.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front is delivered as a click too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (headless) {
        // The override priority wins even over a driver named in the environment, which a plain
        // SDL_SetHint does not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    // The order matters: hasDisplay is asked only once SDL has started.
    if (!headless && !(started && hasDisplay())) return "there is no display; --headless runs without one";
    if (!started) return SDL_GetError();

    // The attributes take effect when the window and context are created, so they must come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    gWindow = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    // The new context becomes current on the calling thread, which is then the one that can draw
    // and swap.
    if (!gWindow || !SDL_GL_CreateContext(gWindow)) return std::string("no OpenGL ES 2 window: ") + SDL_GetError();
    SDL_GL_SetSwapInterval(0);  // the host keeps the beat, whatever the screen's rate
    return {};
}

/// A Window.Listener.
struct Listener {
    // Both are valid only on this thread and during the current native call, so a Listener must
    // not be kept.
    JNIEnv* env;
    jobject object;

    template <typename... Args>
    void call(const char* method, Args... args) const {
        jclass type = env->GetObjectClass(object);
        // Only two signatures are supported: no arguments, or exactly two ints.
        jmethodID id = env->GetMethodID(type, method, sizeof...(args) == 0 ? "()V" : "(II)V");
        // One call of pollEvents may deliver many events, and the local references would pile up
        // until it returned.
        env->DeleteLocalRef(type);
        // A missing method gives a null id and leaves a Java exception pending, which ends the
        // loop in pollEvents.
        if (id) env->CallVoidMethod(object, id, args...);
    }
};

void deliver(const SDL_Event& event, const Listener& listener) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) listener.call("onMouseDown", event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) listener.call("onMouseUp", event.button.x, event.button.y);
            break;
        // Moves are reported whether or not a button is held.
        case SDL_MOUSEMOTION: listener.call("onMouseMove", event.motion.x, event.motion.y); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) listener.call("onMinimised");
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) listener.call("onRestored");
            break;
        case SDL_QUIT: listener.call("onClosed"); break;
        default: break;
    }
}

}  // namespace

WINDOW_NATIVE(void, open)(JNIEnv* env, jobject, jstring title, jint width, jint height, jboolean headless) {
    const char* titleBytes = env->GetStringUTFChars(title, nullptr);
    const std::string error = openWindow(titleBytes, width, height, headless);
    // The error is a string of its own, so the title can be released before the exception is
    // thrown.
    env->ReleaseStringUTFChars(title, titleBytes);
    if (!error.empty()) env->ThrowNew(env->FindClass("java/io/IOException"), error.c_str());
}

// Stops as soon as a listener throws, because most JNI calls are not allowed while an exception is
// pending. Events not yet taken stay in the queue for the next call.
WINDOW_NATIVE(void, pollEvents)(JNIEnv* env, jobject, jobject listener) {
    SDL_Event event;
    while (!env->ExceptionCheck() && SDL_PollEvent(&event)) deliver(event, {env, listener});
}

// Needs a window from a successful open. With a swap interval of 0 it does not wait for the
// screen.
WINDOW_NATIVE(void, swap)(JNIEnv*, jobject) { SDL_GL_SwapWindow(gWindow); }
