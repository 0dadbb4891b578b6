#pragma once

#include "core/StateMachine.h"
#include "platform/libOSListener.h"
#include "platform/platformListener.h"

class GamePrecedure;

/// The place of a logo movie before the login frame. There is no movie, so it is done as soon as it is entered.
class LogoFrame final : public State<GamePrecedure>, public platformListener, public libOSListener {
public:
    bool isDone() const { return mDone; }

    void Enter(GamePrecedure*) override { mDone = true; }
    void Execute(GamePrecedure*) override {}
    void Exit(GamePrecedure*) override {}
    void onPlayMovieEnd() override { mDone = true; }
    void onPlayMovieEndMessage() override { mDone = true; }

private:
    bool mDone = false;
};
