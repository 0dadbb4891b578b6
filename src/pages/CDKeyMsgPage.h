#pragma once

#include <string>

#include "layout/NativePage.h"
#include "platform/libOSListener.h"

/// Takes a gift code from the system's input dialog and checks its length. Sending it is up to the script function
/// of the send button, which hears the click first.
class CDKeyMsgPage : public NativePage, public libOSListener {
public:
    static constexpr char kName[] = "CDKeyMsgPage";

    CDKeyMsgPage() : NativePage("LeaveMsgPage.vlay") {}

    void Enter(MainFrame* frame) override;
    void Exit(MainFrame* frame) override;
    void onMenuItemAction(const std::string& selector, engine::MenuItem& sender) override;
    void onInputboxEnter(const std::string& text) override { inputMethodCallBack(text); }

    /// Takes `text` as the code, and shows it.
    void inputMethodCallBack(const std::string& text);

private:
    std::string mCode;  ///< As shown, with its line breaks. It outlasts the page's closing.
};
