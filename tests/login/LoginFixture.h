#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "login/LoadingFrame.h"
#include "support/JavaHost.h"
#include "support/Sandbox.h"
#include "support/Stage.h"
#include "support/StandInServer.h"

/// The driver and the login frame on the demo package, with the stand-in server and a host that the test plays.
/// The frame is judged by what it shows, and worked by taps.
class LoginFixture : public testing::Test {
protected:
    LoginFixture();
    ~LoginFixture() override;

    /// Starts the driver, and reports the end of the channel's update check.
    void launch();
    /// launch(), up to the enter button of a player whom the channel has logged in.
    void reachEnterButton();
    void reportChannelLogin();

    /// Runs frames in which next to no game time passes, so that a slow machine cannot make a reply time out.
    bool runUntil(const std::function<bool()>& condition);
    /// Runs until Java gets a call that begins so, and gives that call.
    std::string awaitCall(const std::string& start);
    static void ok(int tag);

    /// The texts of all visible labels.
    static std::vector<std::string> shownTexts();
    static bool shows(const std::string& text);
    /// The centre of the topmost visible label with that text.
    static engine::Point placeOf(const std::string& text);
    void tap(const std::string& text) { stage.tap(placeOf(text)); }

    static LoadingFrame& frame();

    Sandbox files;
    JavaHost host;
    StandInServer server;
    Stage stage;
};
