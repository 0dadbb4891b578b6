/*
 * Times the launch of the game and the frames of its home page, and splits the latter into our
 * code and the GL driver. The GL functions defined here stand in front of the driver's: each
 * passes its call on and adds the time spent to a shared total. The frame benchmark clears that
 * total before each round and subtracts it from the round's whole time.
 */
#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "support/Figures.h"
#include "support/SteppedGame.h"

namespace {

constexpr float kFullSize = 1;

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Grows with each timed GL call, so a reader must clear it first.
double gDriverMilliseconds = 0;

}  // namespace

// The calls in which the driver does a frame's work come through here, to be timed. Those that only set a value
// count as ours.
#define TIMED(name, parameters, arguments)                                                       \
    void name parameters {                                                                       \
        static const auto driver = reinterpret_cast<decltype(&name)>(::dlsym(RTLD_NEXT, #name)); \
        gDriverMilliseconds += millisecondsOf([&] { driver arguments; });                        \
    }

// Being defined in the program, these are found before the library's functions of the same names,
// and RTLD_NEXT then finds the library's. The lookup happens once, on the first call, and outside
// the timed part.
TIMED(glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage), (target, size, data, usage))
TIMED(glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices), (mode, count, type, indices))
TIMED(glClear, (GLbitfield mask), (mask))
TIMED(glFlush, (), ())
TIMED(glFinish, (), ())

/// On a fresh writable directory, from the moment at which the host has its JVM and its GL context.
FIGURES(Launch) {
    SteppedGame game(kFullSize);
    const double firstFrame = millisecondsOf([&] { game.launch(); });
    const double checks = millisecondsOf([&] {
        game.passChannelCheck();
        game.reachEnterButton();
    });
    report("launch to the login frame, ms", firstFrame);
    report("launch to the enter button, ms", firstFrame + checks);
}

FIGURES(MainFrame) {
    constexpr int kRounds = 7;
    constexpr int kFrames = 60;
    SteppedGame game(kFullSize);
    game.launch();
    game.passChannelCheck();
    game.reachEnterButton();
    game.enter();

    double ours = std::numeric_limits<double>::infinity();
    double driver = ours;
    for (int round = 0; round < kRounds; ++round) {
        // Drops what the launch or the round before has added.
        gDriverMilliseconds = 0;
        const double whole = millisecondsOf([&] {
            for (int frame = 0; frame < kFrames; ++frame) game.step();
        });
        // The two minima are kept apart and may come from different rounds. A round of 120 ms with
        // 30 ms in the driver gives 90 and 30, or 1.5 ms and 0.5 ms a frame.
        ours = std::min(ours, whole - gDriverMilliseconds);
        driver = std::min(driver, gDriverMilliseconds);
    }
    report("frame of the home page: our code, ms", ours / kFrames);
    report("frame of the home page: GL driver, ms", driver / kFrames);
}
