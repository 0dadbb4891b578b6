/*
 * Builds a tree of bones from shared armature data and poses it over time from keyframed tracks.
 * play selects a movement, shows its first pose and schedules updates; update advances the clock,
 * poses the bones, reports the frame events passed and wraps or stops at the end. Callbacks may
 * call play, so progress is recorded before they run, and mPlays reveals that another movement has
 * begun.
 */
#include "engine/effects/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Maths.h"
#include "engine/effects/ArmatureDataManager.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Rotation is mixed as a plain number: halfway from 350 to 10 is 180, not the short way round.
Pose between(const Pose& from, const Pose& to, float t) {
    return {mix(from.position, to.position, t), mix(from.rotation, to.rotation, t), mix(from.scaleX, to.scaleX, t),
            mix(from.scaleY, to.scaleY, t), mix(from.opacity, to.opacity, t)};
}

// `next` is the first key later than `time`. Outside the keys the nearest one holds; between keys
// at 0 and 2, a time of 0.5 passes 0.25 to ease. The display is not mixed but stays that of `last`
// until `next` is reached. The track must not be empty.
void followTrack(Bone& bone, const TrackData& track, float time) {
    const auto next = std::find_if(track.begin(), track.end(), [&](const KeyData& key) { return key.time > time; });
    const KeyData& last = next == track.begin() ? *next : *std::prev(next);
    if (next == track.begin() || next == track.end()) {
        bone.follow(last.pose, last.display);
    } else {
        const float t = ease(last.easing, (time - last.time) / (next->time - last.time));
        bone.follow(between(last.pose, next->pose, t), last.display);
    }
}

}  // namespace

bool Armature::init(const std::string& name) {
    if (mData) return false;
    const auto data = ArmatureDataManager::instance().getArmatureData(name);
    if (!data) {
        log("There is no armature %s", name.c_str());
        return false;
    }
    mBones.clear();
    if (!std::all_of(data->bones.begin(), data->bones.end(), [&](const BoneData& bone) { return addBone(bone); })) {
        return false;
    }
    mData = data;
    setTintsChildren(true);
    return true;
}

bool Armature::addBone(const BoneData& data) {
    const Ref<Bone> bone = makeRef<Bone>(data.rest);
    for (const DisplayData& display : data.displays) {
        Sprite* skin = Sprite::createWithSpriteFrameName(display.frame);
        if (!skin) return false;
        skin->setAnchorPoint(display.anchor);
        bone->addDisplay(*skin, display.frame);
    }
    bone->changeDisplayByIndex(0, false);

    // A parent comes before its children in the data, so it is already in mBones.
    Node* parent = data.parent ? static_cast<Node*>(mBones[*data.parent].get()) : this;
    // The parent's display has z order 0 and may be added later, yet a bone of that order belongs in front of it.
    parent->addChild(bone.get(), data.zOrder < 0 ? data.zOrder : data.zOrder + 1);
    mBones.push_back(bone);
    return true;
}

Bone* Armature::getBone(const std::string& name) const {
    const auto index = mData ? mData->indexOfBone(name) : std::nullopt;
    return index ? mBones[*index].get() : nullptr;
}

void Armature::play(const std::string& movement) {
    if (!mData || mData->movements.count(movement) == 0) {
        log("The armature has no movement %s", movement.c_str());
        return;
    }
    mPlaying = &*mData->movements.find(movement);
    ++mPlays;
    mTime = 0;
    mNextEvent = mPlaying->second.events.begin();
    // showPose moves only bones that have a track in this movement; the others would otherwise
    // keep the pose of the previous one.
    for (const Ref<Bone>& bone : mBones) bone->follow({}, 0);
    showPose();
    scheduleUpdate();
    report(MovementEvent::Start, *mPlaying);
}

void Armature::update(float seconds) {
    if (!mPlaying) return;
    const Movement& movement = *mPlaying;
    const float duration = movement.second.duration;
    const float overshoot = mTime + seconds - duration;
    // With a duration of 2, a time of 1.9 and a step of 0.3, the time stops at 2 so that events at
    // the very end are reported. The overshoot of 0.2 is where a loop goes on.
    mTime = std::min(mTime + seconds, duration);
    showPose();
    // If a callback started another movement, the clock and mPlaying now belong to that one and
    // must be left alone.
    if (!reportFrameEvents() || overshoot < 0) return;

    if (movement.second.loops) {
        // A long step may cover more than one round: an overshoot of 4.5 with a duration of 2
        // leaves 0.5.
        mTime = std::fmod(overshoot, duration);
        mNextEvent = movement.second.events.begin();
        showPose();
    } else {
        // Cleared before the report, so that a play from the Complete callback is not undone here.
        mPlaying = nullptr;
        unscheduleUpdate();
    }
    report(movement.second.loops ? MovementEvent::LoopComplete : MovementEvent::Complete, movement);
}

bool Armature::reportFrameEvents() {
    const unsigned plays = mPlays;
    while (plays == mPlays && mNextEvent != mPlaying->second.events.end() && mNextEvent->first <= mTime) {
        // Advanced before the call, because play resets mNextEvent and a later increment would
        // skip the new movement's first event.
        const std::string& event = (mNextEvent++)->second;
        // Called through a copy, so a callback that replaces itself does not destroy the function
        // being run.
        if (const FrameCallback callback = mOnFrame) callback(event);
    }
    return plays == mPlays;
}

void Armature::showPose() {
    for (const auto& [bone, track] : mPlaying->second.tracks) followTrack(*mBones[bone], track, mTime);
}

void Armature::report(MovementEvent event, const Movement& movement) {
    if (const MovementCallback callback = mOnMovement) callback(event, movement.first);
}

}  // namespace engine
