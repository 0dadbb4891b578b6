#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/effects/Bone.h"

namespace engine {

enum class MovementEvent { Start = 0, Complete = 1, LoopComplete = 2 };

/// A figure of bones that plays keyframed movements while it is in a running scene. Its callbacks may play another
/// movement, replace themselves or remove the armature.
class Armature : public Node {
public:
    using MovementCallback = std::function<void(MovementEvent, const std::string& movement)>;
    using FrameCallback = std::function<void(const std::string& event)>;

    /// Builds, once, the armature that the data manager knows by that name, at rest. False, after a log line, when
    /// there is none or one of its sprite frames is missing.
    bool init(const std::string& name);

    /// Null when there is none.
    Bone* getBone(const std::string& name) const;

    /// Starts a movement from its beginning. An unknown name gives a log line and changes nothing.
    void play(const std::string& movement);

    void setMovementEventCallback(MovementCallback callback) { mOnMovement = std::move(callback); }
    void setFrameEventCallback(FrameCallback callback) { mOnFrame = std::move(callback); }

    void update(float seconds) override;

private:
    using Movement = std::pair<const std::string, MovementData>;

    bool addBone(const BoneData& data);
    /// Reports the events up to now. False when a callback has started a movement.
    bool reportFrameEvents();
    void showPose();
    void report(MovementEvent event, const Movement& movement);

    std::shared_ptr<const ArmatureData> mData;
    std::vector<Ref<Bone>> mBones;  ///< In the order of the data's.
    MovementCallback mOnMovement;
    FrameCallback mOnFrame;

    const Movement* mPlaying = nullptr;
    unsigned mPlays = 0;
    float mTime = 0;
    std::multimap<float, std::string>::const_iterator mNextEvent;
};

}  // namespace engine
