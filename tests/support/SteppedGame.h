#pragma once

#include <functional>
#include <memory>
#include <string>

#include "support/JavaHost.h"
#include "support/Sandbox.h"
#include "support/Stage.h"
#include "support/StandInServer.h"

class GameApplication;

/// The whole game in this process, a frame at a time: the application on the demo package, with the stand-in server
/// and a host whose part is played here. Whatever does not come about is thrown, which fails the test. One a process.
class SteppedGame {
public:
    /// The demo's frame of 640x960, times the scale. A small one spares the software renderer.
    explicit SteppedGame(float scale = 0.25f);
    ~SteppedGame();

    /// Starts the application and draws the login frame.
    void launch();
    /// The channel has no update of its own, so the game asks for the server list.
    void passChannelCheck();
    /// From there, or from a return to the login frame, to the enter button of a player whom the channel knows.
    void reachEnterButton();
    /// From the enter button to the home page.
    void enter();

    /// Runs one frame and has the GL driver finish it, as showing it would. The driver hoards unfinished frames.
    void step(float seconds = Stage::kFrameSeconds);
    /// Runs frames in which next to no game time passes, so that a slow machine cannot make a reply time out.
    void runUntil(const std::string& what, const std::function<bool()>& condition);
    /// Runs until the text is logged after the last match.
    void awaitLog(const std::string& text);
    /// Runs until Java gets a call that begins so, and gives that call.
    std::string awaitCall(const std::string& start);
    /// Lets the time pass in a few long frames.
    void skip(float seconds);

    /// In the coordinates of a steps file.
    void tap(float x, float y);
    void ok(int tag);

    Sandbox files;
    JavaHost host;
    StandInServer server;
    Stage stage;

private:
    std::unique_ptr<GameApplication> mApplication;
    std::string mUnmatchedLog;
};
