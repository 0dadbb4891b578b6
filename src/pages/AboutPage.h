#pragma once

#include "layout/NativePage.h"

/// The settings' list of About entries, less those that the channel hides. Any button leads back to the settings.
class AboutPage : public NativePage {
public:
    static constexpr char kName[] = "AboutPage";

    AboutPage() : NativePage("AboutPage.vlay") {}

    void Enter(MainFrame* /*frame*/) override { initContent(); }
    void onMenuItemAction(const std::string& selector, engine::MenuItem& sender) override;

private:
    void initContent();
};
