/*
 * Gives Lua scripts the ScrollView widget, its direction constants and two helper functions from
 * ScriptMathToLua. Wrappers exist where scripts pass an argument that C++ does not use, or where
 * one script name covers several argument counts. Everything else is bound straight to the widget.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/lua/Module.h"
#include "script/ScriptMathToLua.h"
#include "script/api/Families.h"

namespace {

using namespace engine;
using namespace engine::lua;

// The sender is accepted so that scripts can pass one, nil included, and is then ignored: the
// whole content pauses whoever asks.
void pauseContent(ScrollView& view, Object* /*sender*/) { view.pause(); }
// Has the same shape as pauseContent, so the two calls can be paired with the same argument.
void resumeContent(ScrollView& view, Object* /*sender*/) { view.resume(); }

// The pack turns one template into three functions with distinct addresses: child with order and
// tag, child with order, and child alone.
template <class... OrderAndTag>
void addChild(ScrollView& view, Node* child, OrderAndTag... orderAndTag) {
    // Just the arguments given are forwarded, so a missing order or tag is settled by the C++
    // overload and not by a value chosen here.
    view.addChild(child, orderAndTag...);
}

}  // namespace

void api::bindScrollView(Module& module) {
    // The numbers come from the enum itself, so reordering Direction changes what scripts receive
    // without an edit here.
    module.constant("kScrollViewDirectionNone", ScrollView::Direction::None)
        .constant("kScrollViewDirectionHorizontal", ScrollView::Direction::Horizontal)
        .constant("kScrollViewDirectionVertical", ScrollView::Direction::Vertical)
        .constant("kScrollViewDirectionBoth", ScrollView::Direction::Both);
    // create is bound twice because a function's address does not carry its C++ default arguments.
    // The first entry lets scripts leave out the last argument, which becomes null, and the lambda
    // restores the call with none. The three addChild entries run from the longest argument list
    // to the shortest.
    module.type<ScrollView, Layer>("ScrollView")
        .function("create", &ScrollView::create, defaults(nullptr))
        .function("create", [] { return ScrollView::create(); })
        .method("initWithViewSize", &ScrollView::initWithViewSize, defaults(nullptr))
        .method("setContentOffset", &ScrollView::setContentOffset, defaults(false))
        .method("getContentOffset", &ScrollView::getContentOffset)
        .method("setContentOffsetInDuration", &ScrollView::setContentOffsetInDuration)
        .method("setZoomScale", &ScrollView::setZoomScale, defaults(false))
        .method("getZoomScale", &ScrollView::getZoomScale)
        .method("setScrollDeaccelRate", &ScrollView::setScrollDeaccelRate)
        .method("getScrollDeaccelRate", &ScrollView::getScrollDeaccelRate)
        .method("setZoomScaleInDuration", &ScrollView::setZoomScaleInDuration)
        .method("minContainerOffset", &ScrollView::minContainerOffset)
        .method("maxContainerOffset", &ScrollView::maxContainerOffset)
        .method("isNodeVisible", &ScrollView::isNodeVisible, orNil)
        .method("pause", pauseContent, orNil)
        .method("resume", resumeContent, orNil)
        .method("isDragging", &ScrollView::isDragging)
        .method("isTouchMoved", &ScrollView::isTouchMoved)
        .method("isBounceable", &ScrollView::isBounceable)
        .method("setBounceable", &ScrollView::setBounceable)
        .method("getViewSize", &ScrollView::getViewSize)
        .method("setViewSize", &ScrollView::setViewSize)
        .method("getContainer", &ScrollView::getContainer)
        .method("setContainer", &ScrollView::setContainer, orNil)
        .method("getDirection", &ScrollView::getDirection)
        .method("setDirection", &ScrollView::setDirection)
        .method("isClippingToBounds", &ScrollView::isClippingToBounds)
        .method("setClippingToBounds", &ScrollView::setClippingToBounds)
        .method("visit", &ScrollView::visit)
        .method("addChild", addChild<int, int>, orNil)
        .method("addChild", addChild<int>, orNil)
        .method("addChild", addChild<>, orNil)
        .method("setTouchEnabled", &ScrollView::setTouchEnabled)
        .method("forceRecaculateChildren", &ScrollView::forceRecaculateChildren);
    // Both entries are functions and no constructor is bound, so scripts call them on the class
    // name without an object.
    module.type<ScriptMathToLua>("ScriptMathToLua")
        .function("showWXChat", &ScriptMathToLua::showWXChat)
        .function("setSwallowsTouches", &ScriptMathToLua::setSwallowsTouches, orNil);
}
