#include "layout/LoadingAniPage.h"

#include "core/messages/PageMessage.h"
#include "layout/LayoutManager.h"

namespace {

const PageRegistration<LoadingAniPage> registration;

constexpr char kTimeline[] = "Default Timeline";

}  // namespace

void LoadingAniPage::showPage() {
    if (!mShowing) postPageMessage<MsgMainFrameCoverShow>(kName);
}

void LoadingAniPage::hidePage() {
    mShowing = false;
    postPageMessage<MsgMainFrameCoverHide>(kName);
}

void LoadingAniPage::runLoadingAni() {
    mShowing = true;
    runAnimation(kTimeline);
}

void LoadingAniPage::onAnimationDone(const std::string& /*timeline*/) {
    // A missing timeline ends as it starts, and would do so for ever.
    if (hasAnimation(kTimeline)) runAnimation(kTimeline);
}
