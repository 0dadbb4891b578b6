/*
 * Fills a card of the newer page and enlarges it when its layout is too small. refreshContent
 * writes the texts, adds up the heights that showButton and showPicture report and the message's
 * own, and passes the sum to growTo. The message has to be set before it is measured.
 */
#include "pages/announcements/AnnouncementNewContent.h"

#include <cmath>

#include "core/text/GameMaths.h"
#include "engine/scene/Sprite.h"
#include "pages/announcements/AnnouncementNewPage.h"

using engine::Label;
using engine::Node;

namespace {

constexpr float kTitleAndTimeHeight = 50 + 40;
constexpr float kButtonHeight = 90;

}  // namespace

AnnouncementNewContent::AnnouncementNewContent(const AnnouncementItem& announcement)
    : AnnouncementCard(announcement, "onGo", AnnouncementNewPage::kName) {}

void AnnouncementNewContent::refreshContent() {
    setText(part<Label>("mAnnSubTitle"), mAnnouncement.title);
    showTime();

    std::string paragraphs;
    // Each "#" in the message starts a new paragraph, which is wrapped on its own.
    for (const std::string& piece : GameMaths::split(mAnnouncement.msg, "#")) {
        paragraphs += wrappedForCard(piece) + "\n";
    }
    auto* message = part<Label>("mAnnSubMsg");
    setText(message, paragraphs);

    const float buttonHeight = showButton();
    const float pictureHeight = showPicture();
    // With a picture of 200, a message of 150 and a button the card needs 90 + 200 + 150 + 90 =
    // 530.
    growTo(kTitleAndTimeHeight + pictureHeight + scaledHeightOf(message) + buttonHeight);
    // Makes room for the picture above the text: a message at 120.7 with a picture of 200 goes to
    // -80.
    if (pictureHeight > 0) setY(message, std::trunc(yOf(message)) - pictureHeight);
}

void AnnouncementNewContent::showTime() {
    auto* time = part<Label>("mTimeMsg");
    if (!time) return;
    time->setVisible(mAnnouncement.timeMsg != kAnnouncementNone);
    if (time->isVisible()) time->setString(mAnnouncement.timeMsg);
}

float AnnouncementNewContent::showButton() {
    // Any flag but 0 shows the button here.
    const bool hasButton = mAnnouncement.isHaveButton != 0;
    if (Node* button = part("mGoToBtnNode")) button->setVisible(hasButton);
    // An empty buttonText keeps the label that the layout has.
    if (hasButton && !mAnnouncement.buttonText.empty()) setText(part<Label>("mGoToLabel"), mAnnouncement.buttonText);
    return hasButton ? kButtonHeight : 0;
}

float AnnouncementNewContent::showPicture() {
    auto* picture = part<engine::Sprite>("mAnnPic");
    if (!picture) return 0;
    picture->setVisible(mAnnouncement.picPath != kAnnouncementNone);
    if (!picture->isVisible()) return 0;
    // The image is set before the height is read, so that the new picture is the one measured.
    getContainerNode()->setMemberImage("mAnnPic", mAnnouncement.picPath);
    return heightOf(picture);
}

void AnnouncementNewContent::growTo(float height) {
    // Without a middle the card grows from nothing; only the middle itself is then left alone.
    Node* middle = part("mMiddleNode");
    const float growth = height - scaledHeightOf(middle);
    // A card that already has room keeps its layout's size. A middle of 300 for a need of 530
    // gives a growth of 230, by which the content moves up.
    if (growth <= 0) return;

    Node* content = part("mContentNode");
    setY(content, yOf(content) + growth);
    setHeight(part("mBackGround"), height);
    setHeight(middle, height);
    setHeight(getContainerNode(), height);
}
