#pragma once

#include <functional>
#include <string>

namespace engine {

using DialogOkCallback = std::function<void(int tag)>;
using EditTextCallback = std::function<void(const std::string& text, bool cancelled)>;

/// How the host's text input looks and behaves. The codes are the host's.
struct EditTextStyle {
    int inputMode;
    int inputFlag;
    int returnType;
    int maxLength;
};

// Both dialogs return at once. Each kind keeps one callback, the last one given, and every later
// answer from the host goes to it, also the answer to an older dialog.

/// Shows a one-button dialog; the tag comes back with its OK.
void showDialogJNI(const std::string& message, const std::string& title, DialogOkCallback onOk, int tag);

/// Asks the player for a text.
void showEditTextDialogJNI(const std::string& title, const std::string& message, const EditTextStyle& style,
                           EditTextCallback onAnswer);

}  // namespace engine
