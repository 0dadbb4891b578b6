#pragma once

#include "pages/announcements/AnnouncementCard.h"

/// A card of `AnnouncementNewPage`. It grows upward to fit its text, picture and button.
class AnnouncementNewContent : public AnnouncementCard {
public:
    explicit AnnouncementNewContent(const AnnouncementItem& announcement);

    std::string getVlayFileName() const override { return "AnnouncementContent.vlay"; }
    void refreshContent() override;

private:
    void showTime();
    /// These give the height that they take.
    float showButton();
    float showPicture();
    void growTo(float height);
};
