#pragma once

#include <functional>
#include <string>

#include "layout/NativePage.h"

/// A popup with a title, three lines and a button to confirm.
class NoticeBox : public NativePage {
public:
    static constexpr char kName[] = "NoticeBox";

    NoticeBox() : NativePage("RebateCouponPopUp.vlay") {}

    /// Only the button's text is a language key. The second line stands out in purple. The page is cleared after
    /// `onConfirm`, so that cannot show the next notice itself.
    static void showPage(const std::string& firstLine, const std::string& secondLine, const std::string& thirdLine,
                         std::function<void()> onConfirm, const std::string& confirmKey, const std::string& title);

    void load() override;
    void Enter(MainFrame* frame) override;
    void Exit(MainFrame* /*frame*/) override { mNotice = {}; }
    void onMenuItemAction(const std::string& selector, engine::MenuItem& sender) override;

private:
    struct Notice {
        std::string title;
        std::string firstLine;
        std::string secondLine;
        std::string thirdLine;
        std::string buttonText;
        std::function<void()> onConfirm;
    };

    Notice mNotice;
};
