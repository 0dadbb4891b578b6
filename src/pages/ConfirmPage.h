#pragma once

#include <functional>
#include <string>

#include "layout/NativePage.h"

/// A popup that asks yes or no. Closing it counts as no.
class ConfirmPage : public NativePage {
public:
    static constexpr char kName[] = "ConfirmPage";
    using Answer = std::function<void(bool yes)>;

    ConfirmPage() : NativePage("Decision.vlay") {}

    /// The page is cleared after `onAnswer`, so that cannot ask the next question itself.
    static void showPage(const std::string& question, Answer onAnswer);

    void Enter(MainFrame* frame) override;
    void Exit(MainFrame* /*frame*/) override { clear(); }
    void onMenuItemAction(const std::string& selector, engine::MenuItem& sender) override;

private:
    void clear();

    std::string mQuestion;
    Answer mOnAnswer;
};
