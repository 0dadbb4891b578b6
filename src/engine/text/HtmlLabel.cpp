/*
 * Turns HTML into child nodes and reports touches on those that carry an id. Setting the text
 * parses and typesets it, then hangs the pieces from the top of the label. A touch that begins on
 * such a piece is held as the press until it ends or is cancelled, and the later touch methods
 * rely on it.
 */
#include "engine/text/HtmlLabel.h"

#include <algorithm>

#include "engine/text/HtmlText.h"

namespace engine {
namespace {

/// A finger that strays further, in points, is dragging and does not click.
constexpr float kClickSlack = 10;

}  // namespace

HtmlLabel* HtmlLabel::create(const std::string& html, Size dimensions, const std::string& fontName) {
    auto* label = engine::create<HtmlLabel>(dimensions, fontName);
    label->setString(html);
    return label;
}

HtmlLabel::HtmlLabel(Size dimensions, std::string fontName) : mDimensions(dimensions), mFontName(std::move(fontName)) {
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    setTintsChildren(true);
}

void HtmlLabel::setString(const std::string& html) {
    // The old nodes must leave before the new page replaces the list that names them.
    for (const HtmlPage::Piece& piece : mPage.pieces) piece.node->removeFromParent();

    HtmlStyle style;
    style.fontName = mFontName;
    mHtml = html;
    mPage = typeset(HtmlText::parse(html, style), mDimensions.width);

    const float height = std::max(mPage.size.height, mDimensions.height);
    setContentSize({mPage.size.width, height});
    for (const HtmlPage::Piece& piece : mPage.pieces) {
        // Pieces lie below y = 0, so they move up by the height: in a label 100 high, -24 becomes
        // 76.
        piece.node->setPositionY(piece.node->getPositionY() + height);
        addChild(piece.node.get());
    }
}

void HtmlLabel::setHandlers(ClickHandler onClick, MoveHandler onMove) {
    mOnClick = std::move(onClick);
    mOnMove = std::move(onMove);
    setTouchEnabled(mOnClick || mOnMove);
}

bool HtmlLabel::onTouchBegan(const Touch& touch) {
    // One press at a time; a second finger is refused.
    if (mPress) return false;
    const auto touched = std::find_if(mPage.pieces.begin(), mPage.pieces.end(), [&](const HtmlPage::Piece& piece) {
        return piece.id && piece.node->containsWorldPoint(touch.location);
    });
    if (touched != mPage.pieces.end()) mPress = Press{touched->node, *touched->id, false};
    return mPress.has_value();
}

void HtmlLabel::onTouchMoved(const Touch& touch) {
    // Once set it stays set, so a finger that strays and returns still does not click.
    mPress->dragged |= (touch.location - touch.startLocation).length() > kClickSlack;
    // Copies of the press and the handler outlast a handler that replaces the text or the
    // handlers.
    const Press press = *mPress;
    if (const MoveHandler handler = mOnMove) {
        handler(*this, *press.element, press.id, touch.location, touch.location - touch.previousLocation);
    }
}

void HtmlLabel::onTouchEnded(const Touch&) {
    const Press press = *std::exchange(mPress, std::nullopt);
    if (const ClickHandler handler = mOnClick; handler && !press.dragged) handler(*this, *press.element, press.id);
}

void HtmlLabel::onTouchCancelled(const Touch&) { mPress.reset(); }

}  // namespace engine
