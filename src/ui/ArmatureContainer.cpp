/*
 * Loads an armature from its files, repeats movements and swaps what its bones show. Repeats are
 * driven by events: runAnimation() stores how many plays are left, and onMovementEvent() starts
 * the next one whenever a play ends. Only when none are left does the listener hear of the end.
 */
#include "ui/ArmatureContainer.h"

#include "engine/base/Log.h"
#include "engine/effects/ArmatureDataManager.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

ArmatureContainer* ArmatureContainer::create(const char* directory, const char* name, Node* parent) {
    if (!directory || !name) return nullptr;
    const std::string path = std::string(directory) + '/' + name;
    const auto container = makeRef<ArmatureContainer>();
    // The files are registered first, as init() is given nothing but the name.
    const bool loaded =
        ArmatureDataManager::instance().addArmatureFileInfo(path + ".png", path + ".plist", path + ".xml");
    if (!loaded || !container->init(name)) return nullptr;

    container->setResourcePath(path);
    if (parent) parent->addChild(container.get());
    return autoreleased(container);
}

void ArmatureContainer::clearResource(const std::string& path) {
    // The path is the one create() stored, without an extension; the ".xml" added here matches the
    // skeleton file registered there.
    if (!path.empty()) ArmatureDataManager::instance().removeArmatureFileInfo(path + ".xml");
}

void ArmatureContainer::runAnimation(const std::string& name, unsigned plays) {
    // For 3 plays this stores 2, the next call gets 2 and stores 1, the last gets 1 and stores 0,
    // and the end after that is reported. Storing 0 for a single play also cancels repeats left
    // from an earlier movement.
    mRemainingPlays = plays >= 2 ? plays - 1 : 0;
    // Repeats need the callback even when no listener is set.
    if (plays >= 2) listenToMovements();
    play(name);
}

void ArmatureContainer::setListener(ArmatureEventListener* listener) {
    mListener = listener;
    if (listener) {
        listenToMovements();
        // The callback keeps the bare pointer, so the listener must stay alive until it is
        // replaced or set to null.
        setFrameEventCallback([listener](const std::string& event) { listener->onFrameEvent(event); });
    } else {
        setMovementEventCallback(nullptr);
        setFrameEventCallback(nullptr);
    }
}

void ArmatureContainer::listenToMovements() {
    setMovementEventCallback([this](MovementEvent event, const std::string& name) { onMovementEvent(event, name); });
}

void ArmatureContainer::onMovementEvent(MovementEvent event, const std::string& name) {
    // Each play announces its own start, which must not use up a repeat.
    if (event == MovementEvent::Start) return;
    if (mRemainingPlays > 0) {
        engine::log("animation[%s] remain %u times", name.c_str(), mRemainingPlays);
        runAnimation(name, mRemainingPlays);
        return;
    }
    const bool endedLoop = event == MovementEvent::LoopComplete;
    engine::log("%s animation[name: %s] done", endedLoop ? "loop" : "", name.c_str());
    if (mListener) mListener->onArmatureAnimationDone(name, endedLoop);
}

void ArmatureContainer::changeSkin(const char* boneName, const char* frameName, bool force) {
    Bone* bone = boneName && frameName ? getBone(boneName) : nullptr;
    if (!bone) return;
    // A frame added earlier is found by its name and reused, so repeated changes do not pile up
    // displays.
    int index = bone->indexOfDisplay(frameName);
    if (index < 0) {
        Sprite* skin = Sprite::createWithSpriteFrameName(frameName);
        if (!skin) return;
        // Gives the new sprite the bone's own display anchor, so that it sits where the bone
        // expects its skin.
        skin->setAnchorPoint(bone->getDisplayAnchor());
        index = bone->addDisplay(*skin, frameName);
    }
    bone->changeDisplayByIndex(index, force);
}

void ArmatureContainer::changeSkin(const char* boneName, Label* label, bool force) {
    Bone* bone = boneName && label ? getBone(boneName) : nullptr;
    if (bone) bone->changeDisplayByIndex(bone->addDisplay(*label, ""), force);
}
