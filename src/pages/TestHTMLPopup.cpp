/*
 * Shows an HTML document in a centred label and reacts to clicks and drags on its elements. Enter
 * leads through _init to addLabel, whose handlers pass the element's id to onHTMLClicked and
 * onHTMLMoved. Both act on mNewestLabel, whichever label the touch came from.
 */
#include "pages/TestHTMLPopup.h"

#include "core/files/GameFiles.h"
#include "core/messages/PageMessage.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/LabelTTF.h"
#include "layout/LayoutManager.h"

using engine::HtmlLabel;
using engine::Point;

namespace {

const PageRegistration<TestHTMLPopup> registration;

/// The ids of the HTML elements that do something.
enum ElementId { kDragHandle = 1001, kHide = 1002, kNextDocument = 2000 };

constexpr float kWidthShare = 0.8f;

}  // namespace

void TestHTMLPopup::Enter(MainFrame* /*frame*/) {
    setMemberText<engine::LabelTTF>("mShowMemTitle", "DragonBone");
    // These members come with the borrowed layout; this page handles no selector but "onClose".
    for (const char* tab : {"mTab1", "mTab2", "mTab3", "mTab1Tex", "mTab2Tex", "mTab3Tex"}) {
        setMemberVisible(tab, false);
    }
    _init();
}

void TestHTMLPopup::_init() {
    if (const auto html = getFileData("html.htm")) addLabel(*html);
    engine::GlyphAtlas::instance().dump();
}

void TestHTMLPopup::onMenuItemAction(const std::string& selector, engine::MenuItem& /*sender*/) {
    if (selector == "onClose") postPageMessage<MsgMainFramePopPage>(kName);
}

void TestHTMLPopup::addLabel(const std::string& html) {
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    // On a screen 800 wide the label is given 640.
    HtmlLabel* label = HtmlLabel::create(html, {screen.width * kWidthShare, screen.height}, "default");
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition({screen.width / 2, screen.height / 2});
    // The handlers hold a bare `this`, so the page must outlive its labels.
    label->setHandlers([this](HtmlLabel&, Node&, int id) { onHTMLClicked(id); },
                       [this](HtmlLabel&, Node&, int id, Point, Point delta) { onHTMLMoved(id, delta); });
    addChild(label);
    mNewestLabel = label;
}

void TestHTMLPopup::onHTMLClicked(int id) {
    engine::log("[On Clicked] id=%d", id);
    // Null when no document could be read yet, or when the label is gone.
    if (!mNewestLabel) return;
    if (id == kHide) mNewestLabel->setVisible(false);
    if (id == kNextDocument) {
        // Swaps the text within the same label, which therefore keeps its position and handlers.
        if (const auto html = getFileData("htmltest/html.htm")) mNewestLabel->setString(*html);
    }
}

void TestHTMLPopup::onHTMLMoved(int id, Point delta) {
    engine::log("[On Moved] id=%d", id);
    // A label at (400, 300) dragged by (5, -3) moves to (405, 297).
    if (mNewestLabel && id == kDragHandle) mNewestLabel->setPosition(mNewestLabel->getPosition() + delta);
}
