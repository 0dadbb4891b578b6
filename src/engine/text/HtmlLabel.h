#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/text/HtmlTypesetter.h"

namespace engine {

/// Shows a small part of HTML, anchored at its bottom left:
///
///     <br>                                        a break
///     <p>, <div>, <li>, <h1> to <h6>              lines of their own; `align` is left, center or right
///     <b>, <strong>                               bold
///     <font face="a.ttf" size="30" color="#RRGGBB">   the size is in points; text starts white at 24
///     <img src="a.png" width="32" height="32">    a sprite frame or a picture file
///
/// Any element with a numeric `id` reports clicks and drags; touches elsewhere pass.
class HtmlLabel : public Layer {
public:
    /// `element` is the label or sprite that was touched. A handler may change the text or remove the label.
    using ClickHandler = std::function<void(HtmlLabel& label, Node& element, int id)>;
    /// The finger's place and its last step are in world coordinates.
    using MoveHandler = std::function<void(HtmlLabel& label, Node& element, int id, Point location, Point delta)>;

    /// The text wraps at the width of `dimensions` and starts at the top. The label grows taller when the text does.
    static HtmlLabel* create(const std::string& html, Size dimensions, const std::string& fontName);

    HtmlLabel(Size dimensions, std::string fontName);

    const std::string& getString() const { return mHtml; }
    void setString(const std::string& html);

    /// Either may be empty.
    void setHandlers(ClickHandler onClick, MoveHandler onMove);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    struct Press {
        Ref<Node> element;
        int id;
        bool dragged;
    };

    Size mDimensions;
    std::string mFontName;
    std::string mHtml;
    HtmlPage mPage;
    ClickHandler mOnClick;
    MoveHandler mOnMove;
    std::optional<Press> mPress;
};

}  // namespace engine
