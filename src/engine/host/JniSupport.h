#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

/// The Java VM that loaded the library, and texts on their way to and from it.
///
/// Texts cross as UTF-16, never through JNI's own "UTF" functions: those speak a modified UTF-8 that
/// splits an emoji in two and aborts the VM on bytes it does not expect.
class JniSupport {
public:
    static void setJavaVM(JavaVM* vm);

    /// The calling thread's environment; null without a VM and on a thread that Java does not know.
    static JNIEnv* env();

    /// A new local reference, or null without an environment. Bytes that are not UTF-8 become U+FFFD.
    static jstring string2jstring(std::string_view text);

    /// UTF-8; empty for null. Half a surrogate pair becomes U+FFFD.
    static std::string jstring2string(jstring text);

    /// The array's bytes up to the first zero byte, as UTF-8: bytes that are not become U+FFFD. Empty for null.
    static std::string bytes2string(jbyteArray bytes);
};

}  // namespace engine
