#pragma once

#include <memory>
#include <string>
#include <vector>

#include "layout/ContentBase.h"
#include "layout/NativePage.h"

struct AnnouncementItem;

namespace engine {
class ScrollView;
}

/// What both announcement pages share: the choice of the announcements that apply to this channel and this moment,
/// and the list of their cards.
class AnnouncementListPage : public NativePage {
public:
    void Exit(MainFrame* /*frame*/) override { clearAllItem(); }
    void onMenuItemAction(const std::string& selector, engine::MenuItem& sender) override;

    /// Shows what the announcement store holds now. The page closes when there is nothing to show.
    void rebuildAllItem();
    /// Puts the card on top of the others and scrolls to it.
    void addItem(std::unique_ptr<ContentBase> card);
    /// Destroys the card and leaves its place empty.
    void removeItem(const ContentBase* card);
    void clearAllItem();

protected:
    /// `name` is the one that the page is registered under.
    explicit AnnouncementListPage(std::string name);

    virtual std::unique_ptr<ContentBase> createCard(const AnnouncementItem& announcement) const = 0;
    void close() const;

private:
    engine::ScrollView* scrollView() const;
    void buildItem();

    const std::string mName;
    std::vector<std::unique_ptr<ContentBase>> mCards;
    float mListHeight = 0;
};
