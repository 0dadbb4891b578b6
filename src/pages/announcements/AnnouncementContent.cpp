/*
 * Writes an announcement into a card and then fits the card's pieces to the height of the texts.
 * refreshContent sets the labels first, since the virtual arrange measures them; the text card and
 * the picture card differ in that step and share stretchMiddle.
 */
#include "pages/announcements/AnnouncementContent.h"

#include "pages/announcements/AnnouncementPage.h"

using engine::Label;
using engine::Node;

namespace {

// The distances that the cards' layouts are drawn for.
constexpr float kTextMargin = 50;
constexpr float kPictureMargin = 20;
constexpr float kPictureTopOverlap = 15;
constexpr float kPictureTimeDrop = 30;
constexpr float kNumberDrop = 33;
constexpr float kTitleShareOfTop = 0.8f;

float anchorYOf(const Node* node) { return node ? node->getAnchorPoint().y : 0; }

}  // namespace

AnnouncementContent::AnnouncementContent(const AnnouncementItem& announcement)
    : AnnouncementCard(announcement, "onGoPage", AnnouncementPage::kName) {}

void AnnouncementContent::refreshContent() {
    // The labels may be absent without notice, while a missing top, middle or end is reported.
    const Parts parts{optionalPart<Label>("mAnnSubTitle"),
                      optionalPart<Label>("mTimeMsg"),
                      optionalPart<Label>("mAnnSubMsg"),
                      part("mTopNode"),
                      part("mMiddleNode"),
                      part("mEndNode")};
    auto* number = optionalPart<Label>("mAnnSubNum");

    setText(parts.title, mAnnouncement.title);
    setText(number, mAnnouncement.idName);
    setText(parts.time, mAnnouncement.timeMsg == kAnnouncementNone ? "" : mAnnouncement.timeMsg);
    setText(parts.message, wrappedForCard(mAnnouncement.msg));
    showButton();

    arrange(parts);
    // Comes after arrange, which may have moved the top that the number hangs from.
    setY(number, yOf(parts.top) + heightOf(parts.top) - kNumberDrop);
}

// A flag of 1 hides the button; 0 and other values show it.
void AnnouncementContent::showButton() {
    // The reverse of the newer page; the announcements written for this one rely on it.
    const bool shown = mAnnouncement.isHaveButton != 1;
    if (Node* button = optionalPart("mButtonNode")) button->setVisible(shown);
    setText(optionalPart<Label>("mAnnSubBtnText"), shown ? mAnnouncement.buttonText : "");
}

void AnnouncementContent::arrange(const Parts& parts) {
    const float needed = heightOf(parts.message) + heightOf(parts.time) + kTextMargin;
    // The middle grows but does not shrink here. With a message of 200 and a time of 30 the need
    // is 280: a middle of 240 is stretched, one of 300 stays.
    if (needed > scaledHeightOf(parts.middle)) stretchMiddle(parts, needed, 0);
    setY(parts.time, yOf(parts.end) + heightOf(parts.end));
}

void AnnouncementContent::stretchMiddle(const Parts& parts, float height, float overlap) {
    // The scale is taken from the unscaled height, so a repeated call does not add up: 300 over
    // 120 gives 2.5 each time. The check also covers a missing middle, which measures 0.
    if (heightOf(parts.middle) > 0) parts.middle->setScaleY(height / heightOf(parts.middle));
    const float bottom = yOf(parts.middle);
    const float top = bottom + height - overlap;
    // With the middle at 60, a height of 280, an anchor of 1 and a time of 30, the message goes to
    // 310.
    setY(parts.message, bottom + height * anchorYOf(parts.message) - heightOf(parts.time));
    setY(parts.top, top);
    setY(parts.title, top + heightOf(parts.top) * kTitleShareOfTop);
    setHeight(getContainerNode(), heightOf(parts.top) + height + heightOf(parts.end));
}

void AnnouncementPicContent::arrange(const Parts& parts) {
    Node* picture = part("mAnnPic");
    const float height = heightOf(parts.message) + heightOf(parts.time) + kPictureMargin + scaledHeightOf(picture);
    // Unlike the text card, this one stretches without a comparison, so the middle can also get
    // shorter.
    stretchMiddle(parts, height, kPictureTopOverlap);
    setY(picture, yOf(parts.middle) + height - heightOf(picture) * anchorYOf(picture));
    // Shifts the message from where stretchMiddle has just put it, so that call must come first:
    // 310 with a picture of 100 becomes 230.
    setY(parts.message, yOf(parts.message) - scaledHeightOf(picture) + kPictureMargin);
    setY(parts.time, yOf(parts.end) + heightOf(parts.end) - kPictureTimeDrop);
}
