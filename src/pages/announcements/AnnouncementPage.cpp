/*
 * Chooses the card for each announcement, a text one when picPath equals kAnnouncementNone and a
 * picture one otherwise; a namespace-scope object registers the page during static initialisation.
 */
#include "pages/announcements/AnnouncementPage.h"

#include "layout/LayoutManager.h"
#include "pages/announcements/AnnouncementContent.h"

namespace {
const PageRegistration<AnnouncementPage> registration;
}

std::unique_ptr<ContentBase> AnnouncementPage::createCard(const AnnouncementItem& announcement) const {
    if (announcement.picPath == kAnnouncementNone) return std::make_unique<AnnouncementContent>(announcement);
    return std::make_unique<AnnouncementPicContent>(announcement);
}
