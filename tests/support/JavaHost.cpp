#include "support/JavaHost.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/host/Java.h"
#include "engine/host/JniSupport.h"
#include "support/Paths.h"

namespace {

constexpr engine::JavaClass recorder{"fixture/Recorder"};

JavaVM* gVm = nullptr;

std::atomic<bool> gVmHasWarned = false;

/// Runs on any of the JVM's threads, also while the process ends.
jint JNICALL onVmOutput(FILE*, const char* format, va_list arguments) {
    const std::string text = engine::formatList(format, arguments);
    if (::strcasestr(text.c_str(), "warning")) gVmHasWarned = true;
    return std::fputs(text.c_str(), stderr);
}

void startVm(const std::string& jar) {
    // Loaded late, so that the tests without a JVM do not pay for it.
    void* library = ::dlopen(JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (!library) throw std::runtime_error(::dlerror());
    const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(::dlsym(library, "JNI_CreateJavaVM"));

    const auto option = [](const char* text, void* hook = nullptr) {
        return JavaVMOption{const_cast<char*>(text), hook};
    };
    const std::string classPath = "-Djava.class.path=" + jar;
    JavaVMOption options[] = {option(classPath.c_str()),
                              option("-Xcheck:jni"),
                              option("-Xrs"),
                              option("-XX:TieredStopAtLevel=1"),
                              option("-XX:+UseSerialGC"),
                              option("-XX:-UsePerfData"),
                              option("vfprintf", reinterpret_cast<void*>(onVmOutput))};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(std::size(options)), options, JNI_FALSE};
    void* env = nullptr;
    if (create(&gVm, &env, &arguments) != JNI_OK) throw std::runtime_error("cannot start a JVM");
    // Its threads must have stopped before its static destructors run.
    std::atexit([] { gVm->DestroyJavaVM(); });
}

}  // namespace

/// Tells the JVM that the library "kelvaris" is linked into this program.
extern "C" JNIEXPORT jint JNI_OnLoad_kelvaris(JavaVM*, void*) { return JNI_VERSION_1_8; }

/// The leak check cannot see into a JVM, and would report much of its memory.
extern "C" JNIEXPORT int __lsan_is_turned_off() { return gVm != nullptr; }

JavaHost::JavaHost(Kind kind) {
    if (!gVm) startVm(buildPath(kind == Kind::Recording ? "recording-host.jar" : "bare-host.jar"));
    engine::JniSupport::setJavaVM(gVm);
    EXPECT_EQ(recorder.call("reset"), kind == Kind::Recording) << "run this test in a process of its own";
}

JavaHost::~JavaHost() {
    engine::JniSupport::setJavaVM(nullptr);
    EXPECT_FALSE(gVmHasWarned.exchange(false)) << "see the JVM's warning above";
}

void JavaHost::answer(const std::string& method, const std::string& value) { recorder.call("answer", method, value); }

void JavaHost::failIn(const std::string& method) { recorder.call("failIn", method); }

std::vector<std::string> JavaHost::takeCalls(const std::string& prefix) {
    std::vector<std::string> calls;
    for (std::string call; !(call = recorder.call<std::string>("takeCall").value_or("")).empty();) {
        if (call.rfind(prefix, 0) == 0) calls.push_back(call);
    }
    return calls;
}

void JavaHost::answerInput(const std::string& bytes, bool cancelled) {
    // As a Java string of one character per byte: read as UTF-8, bad bytes would arrive mended already.
    std::u32string latin1;
    for (const unsigned char byte : bytes) latin1 += byte;
    recorder.call("answerInput", engine::encodeUtf8(latin1), cancelled);
}
