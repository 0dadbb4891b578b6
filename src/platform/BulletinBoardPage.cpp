/*
 * Hands the text unchanged to showAnnouncement, which calls the host.
 */
#include "platform/BulletinBoardPage.h"

#include "platform/HostServices.h"

void BulletinBoardPage::show(const std::string& text) { showAnnouncement(text); }
