/*
 * Fits pages drawn for a fixed height to the actual screen and ends touches in a tree of nodes.
 * One offset, worked out from the design resolution at each call, drives both the shifting of
 * named nodes and the growing of views and sprites. Shifts and growth add to the present values,
 * so calling them again on the same node moves or grows it again.
 */
#include "layout/BasePage.h"

#include <cmath>

#include "engine/scene/View.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr float kFixedLayoutHeight = 960;

engine::Size grownToScreen(engine::Size size) {
    return {size.width, size.height + static_cast<float>(2 * BasePage::calcAdjustResolutionOffY())};
}

void shiftUp(engine::Node* node, int points) {
    // The old position loses its fraction first, so the node lands on a whole point.
    if (node) node->setPositionY(std::trunc(node->getPositionY()) + static_cast<float>(points));
}

}  // namespace

int BasePage::calcAdjustResolutionOffY() {
    // A design height of 1136 gives 88, so sizes grow by 176. A height below 960 gives a negative
    // offset, which reverses the shifts and shrinks the sizes.
    return static_cast<int>((engine::View::instance().getDesignResolutionSize().height - kFixedLayoutHeight) / 2);
}

void BasePage::autoAdjustResolution() {
    const int offset = calcAdjustResolutionOffY();
    shiftUp(member("mTopNode"), offset);
    shiftUp(member("mBottomNode"), -offset);
    shiftUp(member("mMidNode"), -offset);
}

void BasePage::autoAdjustResizeScrollview(engine::ScrollView* view) {
    if (view) view->setViewSize(grownToScreen(view->getViewSize()));
}

void BasePage::autoAdjustResizeScale9Sprite(engine::Scale9Sprite* sprite) {
    if (sprite) sprite->setContentSize(grownToScreen(sprite->getContentSize()));
}

void BasePage::resetTouchState(engine::Node* node) {
    if (!node) return;
    if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->resetTouch();
    if (auto* view = dynamic_cast<engine::ScrollView*>(node)) view->resetTouch();
    for (const auto& child : node->getChildren()) resetTouchState(child.get());
}
