/*
 * Tests the bridge between native code and Java in both directions, with JavaHost supplying the
 * JVM, scripted answers and a record of the calls made. Native code calls Java methods by name and
 * gets an empty result when a call fails. Answers to dialogs travel back through Java into native
 * callbacks, so those tests first show a dialog to install the callback and then make the host
 * answer.
 */
#include "engine/host/Java.h"

#include <gmock/gmock.h>
#include <jvmti.h>

#include <stdexcept>
#include <thread>

#include "engine/host/Dialogs.h"
#include "engine/host/JniSupport.h"
#include "engine/host/MessageBox.h"
#include "support/JavaHost.h"
#include "support/LogCapture.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::u16string unitsOf(jstring text) {
    std::u16string units(JniSupport::env()->GetStringLength(text), u'\0');
    // Copies raw UTF-16 units, so the expectation does not depend on the UTF-8 conversion being
    // tested.
    JniSupport::env()->GetStringRegion(text, 0, units.size(), reinterpret_cast<jchar*>(units.data()));
    return units;
}

jstring javaString(const std::u16string& units) {
    // NewString takes any units, including the unpaired surrogates that one test needs.
    return JniSupport::env()->NewString(reinterpret_cast<const jchar*>(units.data()), units.size());
}

// Counts the JNI local references alive in the JVM by asking its tool interface to report the
// heap's roots.
int countLocalReferences() {
    JavaVM* vm = nullptr;
    jvmtiEnv* tools = nullptr;
    JniSupport::env()->GetJavaVM(&vm);
    vm->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2);
    jvmtiCapabilities capabilities{};
    // FollowReferences fails unless the environment holds the tagging capability, even though no
    // tag is set here.
    capabilities.can_tag_objects = 1;
    tools->AddCapabilities(&capabilities);

    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong,
                                           jlong, jlong*, jlong*, jint, void* count) {
        *static_cast<int*>(count) += kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL;
        // Zero tells the JVM not to go on into the object, so the walk ends at the roots.
        return 0;
    };
    int count = 0;
    EXPECT_EQ(tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count), JVMTI_ERROR_NONE);
    return count;
}

}  // namespace

TEST(Java, TextsCrossAsRealUtf8) {
    JavaHost host;
    // A zero byte and a character beyond U+FFFF are where JNI's modified UTF-8 differs from the
    // real one.
    const std::pair<std::string, std::u16string> bothWays[] = {
        {"", u""}, {"é中😀!", u"é中😀!"}, {std::string("a\0b", 3), std::u16string(u"a\0b", 3)}};
    for (const auto& [bytes, units] : bothWays) {
        EXPECT_EQ(unitsOf(JniSupport::string2jstring(bytes)), units);
        EXPECT_EQ(JniSupport::jstring2string(javaString(units)), bytes);
    }
    EXPECT_EQ(unitsOf(JniSupport::string2jstring("a\xFF-\xF0")), u"a\uFFFD-\uFFFD");
    // A low surrogate without a high one before it and a high one at the end each become one
    // replacement character.
    EXPECT_EQ(JniSupport::jstring2string(javaString({0xDC00, u'a', 0xD83D})), "\uFFFDa\uFFFD");
    EXPECT_EQ(JniSupport::jstring2string(nullptr), "");
}

TEST(Java, ACallThatCannotBeMadeGivesNothingAndSpoilsNoLaterOne) {
    EXPECT_FALSE(engineHelper.call("clearNotification")) << "without a JVM";

    JavaHost host;
    host.answer("getNetworkStatus", "2");
    host.failIn("getDeviceID");
    // The next calls fail for an unknown class, a mismatched return type and a method told to
    // fail. A Java exception left pending by one of them would upset the last call, which has to
    // succeed.
    EXPECT_FALSE(JavaClass("no/such/Class").call("clearNotification"));
    EXPECT_FALSE(engineHelper.call<bool>("getNetworkStatus")) << "with another signature";
    EXPECT_FALSE(engineHelper.call<std::string>("getDeviceID"));
    // A new native thread is not attached to the JVM, and the call gives nothing there even though
    // an answer is prepared.
    std::thread([] { EXPECT_FALSE(engineHelper.call<int>("getNetworkStatus")); }).join();
    EXPECT_EQ(engineHelper.call<int>("getNetworkStatus"), 2);
}

TEST(Java, CallsWithinOneNativeFrameLeakNoLocalReference) {
    JavaHost host;
    host.answer("getDeviceID", "device");
    int before = 0;
    int after = 0;
    // Local references are released when a native method returns to Java. Running the loop inside
    // this callback keeps it in one native frame, where leaks would pile up.
    showDialogJNI(
        "", "",
        [&](int) {
            // Left unreleased on purpose: it proves that the counter sees local references, so
            // equal counts below mean something.
            JniSupport::string2jstring("one that must be counted");
            before = countLocalReferences();
            // Each round covers a call with an argument, one with a returned string and one that
            // fails, since each path creates references of its own.
            for (int round = 0; round < 34'000; ++round) {
                engineHelper.call("openUrlOutside", "address");
                engineHelper.call<std::string>("getDeviceID");
                engineHelper.call("missing", "text");
            }
            after = countLocalReferences();
        },
        0);
    engineHelper.call("nativeDialogOkCallback", 0);
    EXPECT_GT(before, 0);
    EXPECT_EQ(after, before);
}

TEST(Java, NoExceptionLeavesANative) {
    JavaHost host;
    LogCapture log;
    showDialogJNI(
        "", "", [](int) { throw std::runtime_error("broken listener"); }, 0);
    EXPECT_TRUE(engineHelper.call("nativeDialogOkCallback", 0));
    EXPECT_THAT(log.text(), HasSubstr("broken listener"));
}

TEST(Dialogs, AnswersGoToTheLastCallbackWhichAMessageBoxLeavesInPlace) {
    JavaHost host;
    EXPECT_TRUE(engineHelper.call("nativeDialogOkCallback", 1)) << "before any dialog";
    host.answerInput("before any dialog");

    std::vector<std::string> heard;
    const auto second = [&](int tag) { heard.push_back("second " + std::to_string(tag)); };
    showDialogJNI(
        "text", "title",
        [&, name = std::string(40, 'f')](int) {
            showDialogJNI("again", "", second, 8);
            heard.push_back(name.substr(0, 1));
        },
        7);
    // A message box expects no answer, so tag 7 below still reaches the first callback.
    showMessageBox("notice", "File Not Found");
    engineHelper.call("nativeDialogOkCallback", 7);
    engineHelper.call("nativeDialogOkCallback", 8);

    EXPECT_THAT(heard, ElementsAre("f", "second 8"));
    // Java receives the title before the text, the reverse of the native argument order.
    EXPECT_THAT(host.takeCalls(), ElementsAre("showDialog(title, text, 7, )", "showMessageBox(File Not Found, notice)",
                                              "showDialog(, again, 8, )"));
}

TEST(Dialogs, TypedTextEndsAtAZeroByteAndArrivesAsUtf8) {
    JavaHost host;
    std::vector<std::pair<std::string, bool>> heard;
    // Installed once and used for every answer below, so an answer must not remove it.
    showEditTextDialogJNI("title", "text", {0, 0, 0, 10},
                          [&](const std::string& text, bool cancelled) { heard.emplace_back(text, cancelled); });
    // Text ends at the first zero byte, and each invalid byte becomes one replacement: the cut-off
    // F0 9F 98 gives three.
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"Ann😀", "Ann😀"},
                                                         {std::string("ab\0cd", 5), "ab"},
                                                         {std::string("\0a", 2), ""},
                                                         {"a\xFF-\xF0\x9F\x98", "a\uFFFD-\uFFFD\uFFFD\uFFFD"},
                                                         {"\xC0\xAF\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"}};
    for (const bool cancelled : {false, true}) {
        for (const auto& [typed, text] : cases) {
            heard.clear();
            host.answerInput(typed, cancelled);
            EXPECT_THAT(heard, ElementsAre(std::pair(text, cancelled))) << typed;
        }
    }
}
