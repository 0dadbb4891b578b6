#pragma once

#include <string>

#include "engine/text/Label.h"
#include "layout/ContentBase.h"
#include "pages/PageHelpers.h"
#include "tables/AnnouncementTable.h"

/// What the cards of both announcement pages share: the announcement, and a button that leads to a page of the game,
/// a web address or the channel's forum.
class AnnouncementCard : public ContentBase {
public:
    void onMenuItemAction(const std::string& selector, engine::MenuItem& sender, int tag) override;

protected:
    /// `pageName` is the page that closes when the button leads to another.
    AnnouncementCard(const AnnouncementItem& announcement, std::string buttonSelector, std::string pageName);

    /// Null when the card's layout lacks the member, which a box reports.
    template <class Kind = engine::Node>
    Kind* part(const std::string& name) const {
        return expectedMember<Kind>(*getContainerNode(), name);
    }
    /// Null, and nothing said, when the card's layout does without the member.
    template <class Kind = engine::Node>
    Kind* optionalPart(const std::string& name) const {
        return getContainerNode()->member<Kind>(name);
    }

    /// A part that is null is left alone, and measures 0.
    static void setText(engine::Label* label, const std::string& text);
    static void setY(engine::Node* node, float y);
    static void setHeight(engine::Node* node, float height);
    static float yOf(const engine::Node* node) { return node ? node->getPositionY() : 0; }
    static float heightOf(const engine::Node* node) { return node ? node->getContentSize().height : 0; }
    static float scaledHeightOf(const engine::Node* node) { return node ? heightOf(node) * node->getScaleY() : 0; }

    /// `text` broken into lines as wide as a card.
    static std::string wrappedForCard(const std::string& text);

    /// A copy, since the store is emptied by every download.
    const AnnouncementItem mAnnouncement;

private:
    void openWebPage() const;
    void openGamePage() const;

    const std::string mButtonSelector;
    const std::string mPageName;
};

/// What an announcement has in place of a time text or a picture that it does without.
inline constexpr char kAnnouncementNone[] = "none";
