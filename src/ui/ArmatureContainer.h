#pragma once

#include <string>

#include "engine/effects/Armature.h"

namespace engine {
class Label;
}

class ArmatureEventListener {
public:
    virtual void onArmatureAnimationDone(const std::string& movement, bool endedLoop) = 0;
    virtual void onFrameEvent(const std::string& event) = 0;

protected:
    ~ArmatureEventListener() = default;
};

/// An armature that loads its own files, plays a movement a number of times and tells a listener.
class ArmatureContainer : public engine::Armature {
public:
    /// The armature `name`, from the picture, sheet and skeleton `directory`/`name`.png, .plist and .xml; added to
    /// `parent` if there is one. Null when it cannot be loaded.
    static ArmatureContainer* create(const char* directory, const char* name, engine::Node* parent = nullptr);

    /// The path of those files without an extension.
    const std::string& getResourcePath() const { return mResourcePath; }
    void setResourcePath(const std::string& path) { mResourcePath = path; }
    /// Unloads the skeleton of such a path.
    static void clearResource(const std::string& path);

    /// Plays the movement `plays` times, and at least once, before the listener hears that it is done. A looping
    /// movement then goes on, and is reported after every further round.
    void runAnimation(const std::string& name, unsigned plays = 1);
    /// The listener is not owned, and may be null.
    void setListener(ArmatureEventListener* listener);

    /// Has a bone show a sprite frame or a label; with `force`, whatever the keys of a movement say. Nothing happens
    /// when the bone or the skin is missing.
    void changeSkin(const char* boneName, const char* frameName, bool force);
    void changeSkin(const char* boneName, engine::Label* label, bool force);

private:
    void listenToMovements();
    void onMovementEvent(engine::MovementEvent event, const std::string& name);

    ArmatureEventListener* mListener = nullptr;
    std::string mResourcePath;
    unsigned mRemainingPlays = 0;  ///< Still to start after the current one.
};
