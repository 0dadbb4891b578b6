#pragma once

#include <functional>
#include <string>

#include "layout/NativePage.h"

/// The toast: a short text over everything that stays for a second and fades. There is only one, so the latest text
/// wins. Each way of showing it sets the text and asks the main frame, by message, to `Enter` it.
class MessageBoxPage : public NativePage {
public:
    /// The one toast. It is never destroyed, since frames keep it among their states.
    static MessageBoxPage* Get();

    MessageBoxPage();

    /// A text that is a language key is translated. What an earlier toast was to do at its end still happens.
    static void showMsg(const std::string& text);
    /// The text of a server's error code; empty for an unknown one.
    static void showMsgByErrCode(int errorCode);

    /// These cancel what an earlier toast was to do at its end.
    static void Msg_Box(const std::string& text);
    static void Msg_Box_Lan(const std::string& key) { Msg_Box_Lan(key, false, nullptr, nullptr); }
    /// A centred toast sits in the middle of its parent and leaves it at the end. `onEnd` is called then, unless
    /// `target` is gone.
    static void Msg_Box_Lan(const std::string& key, bool centred, engine::Object* target, std::function<void()> onEnd);

    /// For a frame that has no toast layer: takes the toast from wherever it is and starts it, centred, in `frame`.
    static void showIn(engine::Node& frame, const std::string& key, std::function<void()> onEnd);

    /// Starts the display afresh.
    void Enter(MainFrame* frame) override;

private:
    /// The toast cannot report its own failure.
    void reportLoadFailure(const std::string& /*file*/) override {}
    void setEnding(bool centred, engine::Object* target, std::function<void()> onEnd);
    void message_end();

    bool mCentred = false;
    engine::Weak<engine::Object> mTarget;
    std::function<void()> mOnEnd;
};
