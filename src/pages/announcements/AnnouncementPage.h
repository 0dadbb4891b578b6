#pragma once

#include "pages/announcements/AnnouncementListPage.h"

/// The older announcement page. It downloads nothing, and shows what the newer page or a script has stored.
class AnnouncementPage : public AnnouncementListPage {
public:
    static constexpr char kName[] = "AnnouncementPage";

    AnnouncementPage() : AnnouncementListPage(kName) {}

    void Enter(MainFrame* /*frame*/) override { rebuildAllItem(); }

private:
    std::unique_ptr<ContentBase> createCard(const AnnouncementItem& announcement) const override;
};
