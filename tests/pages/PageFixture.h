#pragma once

#include <gmock/gmock.h>

#include "core/Language.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "layout/LayoutManager.h"
#include "layout/MessageBoxPage.h"
#include "platform/GamePlatformInfo.h"
#include "support/JavaHost.h"
#include "support/PageStage.h"

/// The native pages on the demo's layouts, with a recording Java host, and the test in the main frame's place.
class PageFixture : public PageStage {
protected:
    PageFixture() {
        GamePlatformInfo::Get()->registerPlatform();
        Language::Get()->init("Lang/chinese.lang");
    }

    template <class Page>
    Page& open() {
        Page* page = stage.add(LayoutManager::Get()->getPage<Page>());
        page->load();
        page->Enter(nullptr);
        return *page;
    }

    static void leave(NativePage& page) {
        page.Exit(nullptr);
        page.unload();
        page.removeFromParent(false);
    }

    /// Makes the host's channel one with these cells in its row.
    void setChannel(const std::string& rechargeLimit, const std::string& excludedAbout,
                    const std::string& excludedAnnouncements);

    /// The main frame's messages, without the button presses.
    std::vector<std::string> takeRequests();

    static std::string textOf(const LayoutNode& layout, const std::string& member) {
        return layout.member<engine::Label>(member)->getString();
    }
    static std::string toastText() { return textOf(*MessageBoxPage::Get(), "mMsg"); }

    /// Taps the first text at or under `root` that reads `caption` and can be seen.
    void tapCaption(const engine::Node& root, const std::string& caption);

    JavaHost host;
};
