#pragma once

#include <string>
#include <vector>

/// A real JVM in the test's own process, under -Xcheck:jni; any complaint of that check fails the test.
///
/// Its host has every class and method of the desktop host's, but only records the calls, and answers with
/// "", 0 or false until told otherwise. A test plays Java's part by calling a native through it:
///
///     engine::engineHelper.call("nativeDialogOkCallback", 302);
///
/// A process gets one JVM for good, so all its tests must ask for the same kind of host.
class JavaHost {
public:
    enum class Kind {
        Recording,
        Bare,  ///< Lacks every method; the functions below do nothing.
    };

    explicit JavaHost(Kind kind = Kind::Recording);
    ~JavaHost();
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;

    /// What the method returns from now on, written as Java would print it: "2", "true", "some text".
    void answer(const std::string& method, const std::string& value);
    /// The method throws from now on.
    void failIn(const std::string& method);

    /// The calls since the last take that begin with `prefix`, like "showDialog(, No network, 302, )".
    /// The others are dropped.
    std::vector<std::string> takeCalls(const std::string& prefix = "");

    /// Answers the text input dialog with exactly these bytes, which are UTF-8 as a rule.
    void answerInput(const std::string& bytes, bool cancelled = false);
};
