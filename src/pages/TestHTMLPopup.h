#pragma once

#include "engine/text/HtmlLabel.h"
#include "layout/NativePage.h"

/// A page for trying out the HTML label on "html.htm". It is never unloaded, so each visit adds another label.
class TestHTMLPopup : public NativePage {
public:
    static constexpr char kName[] = "TestHTMLPopup";

    TestHTMLPopup() : NativePage("FairShowMemPopUp.vlay") {}

    void Enter(MainFrame* frame) override;
    void unload() override {}
    void onMenuItemAction(const std::string& selector, engine::MenuItem& sender) override;

private:
    void _init();
    void addLabel(const std::string& html);
    void onHTMLClicked(int id);
    void onHTMLMoved(int id, engine::Point delta);

    engine::Weak<engine::HtmlLabel> mNewestLabel;  ///< The one that the elements of every label act on.
};
