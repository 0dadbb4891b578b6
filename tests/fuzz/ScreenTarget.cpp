#include "fuzz/ScreenTarget.h"

#include "core/messages/MessageManager.h"
#include "engine/scene/View.h"

namespace {

/// The screen has its usual size in points and few pixels, since filling them is the driver's work and slow.
constexpr engine::Size kScreen{640, 960};
constexpr int kPointsPerPixel = 20;

}  // namespace

ScreenTarget::ScreenTarget() : mStage(640 / kPointsPerPixel, 960 / kPointsPerPixel) {
    engine::View::instance().setDesignResolutionSize(kScreen);
}

void ScreenTarget::show(engine::Node* node) {
    const engine::Weak<engine::Node> shown(mStage.add(node));
    const engine::Point middle{kScreen.width / 2, kScreen.height / 2};
    mStage.step(0.1f);
    mStage.tap(middle);
    mStage.tap({5, 5});
    mStage.drag(middle, {100, 900}, 1);
    mStage.step(5);

    node->removeFromParent();
    MessageManager::Get()->update();
    mStage.step();
    EXPECT_FALSE(shown) << "the node is never freed";
}
