#include "engine/host/JniSupport.h"

#include <atomic>
#include <vector>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;
constexpr char32_t kFirstPairedCodePoint = 0x10000;

std::atomic<JavaVM*> gVm = nullptr;

bool isAmong(char32_t surrogates, char32_t unit) { return (unit & ~kSurrogateBits) == surrogates; }

std::vector<jchar> toUtf16(std::u32string_view codePoints) {
    std::vector<jchar> units;
    units.reserve(codePoints.size() + 1);  // JNI wants a buffer even for the empty text
    for (const char32_t codePoint : codePoints) {
        if (codePoint < kFirstPairedCodePoint) {
            units.push_back(codePoint);
        } else {
            units.push_back(kHighSurrogates | (codePoint - kFirstPairedCodePoint) >> 10);
            units.push_back(kLowSurrogates | (codePoint & kSurrogateBits));
        }
    }
    return units;
}

std::u32string fromUtf16(const std::vector<jchar>& units) {
    std::u32string codePoints;
    for (const char32_t unit : units) {
        if (isAmong(kLowSurrogates, unit) && !codePoints.empty() && isAmong(kHighSurrogates, codePoints.back())) {
            char32_t& pair = codePoints.back();
            pair = kFirstPairedCodePoint + ((pair & kSurrogateBits) << 10 | (unit & kSurrogateBits));
        } else {
            codePoints += unit;
        }
    }
    return codePoints;
}

}  // namespace

void JniSupport::setJavaVM(JavaVM* vm) { gVm = vm; }

JNIEnv* JniSupport::env() {
    JavaVM* vm = gVm;
    void* env = nullptr;
    return vm && vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

jstring JniSupport::string2jstring(std::string_view text) {
    JNIEnv* jni = env();
    if (!jni) return nullptr;
    const std::vector<jchar> units = toUtf16(decodeUtf8(text));
    jstring result = jni->NewString(units.data(), static_cast<jsize>(units.size()));
    if (!result) jni->ExceptionClear();
    return result;
}

std::string JniSupport::jstring2string(jstring text) {
    JNIEnv* jni = env();
    if (!jni || !text) return {};
    std::vector<jchar> units(jni->GetStringLength(text));
    jni->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    return encodeUtf8(fromUtf16(units));
}

std::string JniSupport::bytes2string(jbyteArray bytes) {
    JNIEnv* jni = env();
    if (!jni || !bytes) return {};
    std::string text(jni->GetArrayLength(bytes), '\0');
    jni->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return encodeUtf8(decodeUtf8(text.c_str()));  // up to the first zero byte
}

}  // namespace engine
