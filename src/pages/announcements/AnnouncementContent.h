#pragma once

#include "pages/announcements/AnnouncementCard.h"

/// A text card of `AnnouncementPage`: a top, a middle that is stretched to fit the text, and an end.
class AnnouncementContent : public AnnouncementCard {
public:
    explicit AnnouncementContent(const AnnouncementItem& announcement);

    std::string getVlayFileName() const override { return "AnnouncementContent.vlay"; }
    void refreshContent() override;

protected:
    /// Any of them may be null.
    struct Parts {
        engine::Label* title;
        engine::Label* time;
        engine::Label* message;
        engine::Node* top;
        engine::Node* middle;
        engine::Node* end;
    };

    /// Fits the card to its texts.
    virtual void arrange(const Parts& parts);
    /// Stretches the middle to `height`, moves the message along, puts the top and the title over it, sunk in by
    /// `overlap`, and sizes the card.
    void stretchMiddle(const Parts& parts, float height, float overlap);

private:
    void showButton();
};

/// The same with the layout's own picture over the text.
class AnnouncementPicContent : public AnnouncementContent {
public:
    using AnnouncementContent::AnnouncementContent;

    std::string getVlayFileName() const override { return "AnnouncementContent2.vlay"; }

private:
    void arrange(const Parts& parts) override;
};
