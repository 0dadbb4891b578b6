#pragma once

#include <jni.h>

/// Begins a native method of a class in com.pelomar.engine, exported under its JNI name.
#define ENGINE_NATIVE(Result, Class, method) \
    extern "C" JNIEXPORT Result JNICALL Java_com_pelomar_engine_##Class##_##method

namespace engine {

/// Logs the exception that is being handled.
void reportEscapedException() noexcept;

/// Runs the body of a native method. A C++ exception must not unwind through the VM's frames: it is
/// logged here, and Java gets null, zero or false.
template <typename Body>
auto guarded(Body body) noexcept -> decltype(body()) {
    try {
        return body();
    } catch (...) {
        reportEscapedException();
        return decltype(body())();
    }
}

}  // namespace engine
