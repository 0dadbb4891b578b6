// What moves a scroll view over time: the finger, the flick that follows it, and animated changes.

#include <algorithm>
#include <cmath>

#include "engine/actions/Easing.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

/// How far, in points, a finger goes before its touch counts as a drag.
constexpr float kDragThreshold = 10;
/// How much of the finger's way the content follows once it is past an end.
constexpr float kOvershootResistance = 0.4f;
// Speed is in points a second. Both this and the limit below must be met in the same frame for a
// flick to end.
constexpr float kRestingSpeed = 12;
constexpr float kRestingOvershoot = 0.5f;

// Shares that are left after a sixtieth of a second.
constexpr float kMeasuredSpeedKept = 0.5f;
constexpr float kOvershootSpeedKept = 0.6f;
constexpr float kOvershootKept = 0.8f;

// Raises the share to the number of sixtieths that have passed, so that motion does not depend on
// the frame rate: with a share of 0.5, one frame of 1/30 s keeps 0.25, as do two frames of 1/60 s.
float keptAfter(float seconds, float share) { return std::pow(share, seconds * 60); }

/// `value` with each axis scaled by `inside`, or by `outside` when that axis has overshot.
Point scaledByAxis(Point value, Point overshoot, float inside, float outside) {
    return {value.x * (overshoot.x == 0 ? inside : outside), value.y * (overshoot.y == 0 ? inside : outside)};
}

}  // namespace

bool ScrollView::onTouchBegan(const Touch& touch) {
    // One finger is followed at a time; another is refused until `letGo` clears the id.
    if (mTouchId || !isInView(touch.location)) return false;
    mTouchId = touch.id;
    mVelocity = mDraggedThisFrame = {};
    // A touch stops a flick at once, but a glide runs on until the finger has passed the drag
    // threshold.
    if (mMotion == Motion::Coasting) setMotion(Motion::Held);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (mTouchId != touch.id) return;
    // Until the drag starts, the way is measured from where the finger came down, so nothing is
    // lost to the threshold: after moves of 4 and 7 points in one direction, the first step drags
    // by 11.
    const Point from = mTouchMoved ? touch.previousLocation : touch.startLocation;
    const Point distance = alongDirection(convertToNodeSpace(touch.location) - convertToNodeSpace(from));
    if (!mTouchMoved) {
        // The distance is already cut to the scrolling direction, so a sideways move in a vertical
        // view does not start a drag.
        if (distance.length() < kDragThreshold) return;
        mTouchMoved = true;
        Director::instance().getTouchDispatcher().capture(touch, *this);
    }
    setMotion(Motion::Held);
    dragBy(distance);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (mTouchId == touch.id) letGo();
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (mTouchId == touch.id) resetTouch();
}

void ScrollView::resetTouch() {
    // With no speed, the coasting that follows only brings an overshoot back. A flick already
    // under way loses its speed too and ends.
    mVelocity = {};
    letGo();
}

void ScrollView::letGo() {
    mTouchId.reset();
    mTouchMoved = false;
    // Coasting follows even a finger that was still, because `coast` also pulls back an overshoot
    // and tells the delegate of the stop.
    if (mMotion == Motion::Held) setMotion(Motion::Coasting);
}

Point ScrollView::alongDirection(Point distance) const {
    const bool horizontal = mDirection == Direction::Horizontal || mDirection == Direction::Both;
    const bool vertical = mDirection == Direction::Vertical || mDirection == Direction::Both;
    return {horizontal ? distance.x : 0, vertical ? distance.y : 0};
}

void ScrollView::dragBy(Point distance) {
    // Several moves may arrive within a frame. They add up here until `measureSpeed` turns the sum
    // into a speed and clears it.
    mDraggedThisFrame = mDraggedThisFrame + distance;
    // Resistance depends on where the content stands before the step: 5 points past an end, a
    // further move of 10 shifts it by 4, while the step that first crosses the end counts in full.
    const Point overshoot = getContentOffset() - withinLimits(getContentOffset());
    place(allowedOffset(getContentOffset() + scaledByAxis(distance, overshoot, 1, kOvershootResistance)));
}

void ScrollView::glideTo(Point offset, float zoom, float seconds) {
    if (seconds > 0) {
        mGlide = {getContentOffset(), offset, getZoomScale(), zoom, seconds, 0};
        setMotion(Motion::Gliding);
        return;
    }
    // A finger that holds the content keeps its hold through a jump. Otherwise the motion is
    // settled before `place`, so a motion started during that call is not overwritten.
    if (mMotion != Motion::Held) setMotion(Motion::Resting);
    place(offset, zoom);
}

// Keeps the frame call in step with the motion: one call runs in every motion but `Resting`, and
// going from one moving state to another reuses it.
void ScrollView::setMotion(Motion motion) {
    mMotion = motion;
    if (motion == Motion::Resting) {
        mFrames.cancel();
    } else if (!mFrames) {
        mFrames = Scheduler::instance().everyFrame([this](float seconds) { advance(seconds); });
    }
}

void ScrollView::advance(float seconds) {
    // `measureSpeed` divides by the time passed.
    if (seconds <= 0) return;
    // Handlers called during the step may release the view; this holds it until the step is over.
    const Ref<ScrollView> keepAlive(this);
    switch (mMotion) {
        case Motion::Held: return measureSpeed(seconds);
        case Motion::Coasting: return coast(seconds);
        case Motion::Gliding: return glide(seconds);
        case Motion::Resting: return;
    }
}

void ScrollView::measureSpeed(float seconds) {
    const float kept = keptAfter(seconds, kMeasuredSpeedKept);
    // Blends the old speed with this frame's. From rest, 10 points in 1/60 s are 600 points a
    // second and give 300. Frames without a move count as well, so a finger that pauses before
    // lifting leaves little or no flick.
    mVelocity = mVelocity * kept + std::exchange(mDraggedThisFrame, {}) * ((1 - kept) / seconds);
}

void ScrollView::coast(float seconds) {
    const Point free = getContentOffset() + mVelocity * seconds;
    const Point limited = withinLimits(free);
    const Point overshoot = alongDirection(free - limited);
    const float speedKept = keptAfter(seconds, std::clamp(mDeaccelRate, 0.0f, 1.0f));
    // Without bouncing, an axis that reaches its end loses all its speed at once.
    const float overshootSpeedKept = mBounceable ? keptAfter(seconds, kOvershootSpeedKept) : 0;
    mVelocity = scaledByAxis(mVelocity, overshoot, speedKept, overshootSpeedKept);

    // The overshoot shrinks towards the limit: 10 points past it become 8 after 1/60 s, or 0
    // without bouncing.
    const Point overshootLeft = overshoot * (mBounceable ? keptAfter(seconds, kOvershootKept) : 0);
    const bool stops = mVelocity.length() < kRestingSpeed && overshootLeft.length() < kRestingOvershoot;
    if (stops) setMotion(Motion::Resting);
    // On the last step what is left of the overshoot is dropped, so the content rests exactly at
    // the limit. Placing comes before the delegate calls, which report the new offset.
    place(free - overshoot + (stops ? Point{} : overshootLeft));

    if (!mDelegate) return;
    if (stops) {
        mDelegate->scrollViewDidDeaccelerateStop(*this, getContentOffset());
    } else {
        mDelegate->scrollViewDidDeaccelerateScrolling(*this, getContentOffset());
    }
}

void ScrollView::glide(float seconds) {
    mGlide.elapsed += seconds;
    // The last step jumps to the target itself, so easing and rounding cannot leave the content
    // short of it, and the jump also ends the motion.
    if (mGlide.elapsed >= mGlide.duration) return glideTo(mGlide.toOffset, mGlide.toZoom, 0);

    const float t = ease(Easing::Out, mGlide.elapsed / mGlide.duration);
    place(mGlide.fromOffset + (mGlide.toOffset - mGlide.fromOffset) * t,
          mGlide.fromZoom + (mGlide.toZoom - mGlide.fromZoom) * t);
}

}  // namespace engine
