#pragma once

#include "core/StateMachine.h"

namespace engine {
class Scene;
}

class GamePrecedure;

/// What the driver and the reply waiting need of the login frame, which lives a floor above them. The page
/// registered as "LoadingFrame" implements it.
class LoginScreen : public State<GamePrecedure> {
public:
    /// Brings the login area and the enter button back.
    virtual void showEnter() = 0;
    virtual void showLoginingInPercent(int percent) = 0;

    /// The waiting animation. Showing it while it is shown changes nothing.
    virtual void showLoadingAniPage() = 0;
    virtual void hidLoadingAniPage() = 0;

    /// Whether the update checks are over.
    virtual bool isUpdateDown() const = 0;
    /// Null while the frame is not the driver's state.
    virtual engine::Scene* getRootSceneNode() const = 0;
};
