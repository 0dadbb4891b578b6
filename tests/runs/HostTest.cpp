/*
 * Checks the host from the outside, by its exit status, its log and the server's journal: wrong
 * options, failing steps, typed text, and a mouse in a real window. For the window the host runs
 * under a virtual X server, and xdotool does the clicking.
 */
#include <gmock/gmock.h>

#include "engine/files/Disk.h"
#include "runs/GameRun.h"

using testing::HasSubstr;

TEST_F(GameRun, BadOptionsGetAClearMessage) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fast"}, "unknown option --fast"},
        {{"--size", "wide"}, "--size takes a size like 720x1280, not wide"},
        {{"--steps"}, "--steps needs a value"},
        {{"--steps", "/no/steps"}, "no steps file /no/steps"},
        {{"--package", "/no/package"}, "no package folder /no/package"},
        {{}, "there is no display"},
    };
    // Otherwise the case without options could find a desktop's display and start normally.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) ::unsetenv(variable);
    for (const auto& [options, message] : cases) {
        // play() would add --headless and a steps file of its own, and so hide some of these
        // errors.
        spawn(launchCommand(options));
        EXPECT_NE(finish(), 0) << message;
        EXPECT_THAT(log(), HasSubstr(message));
    }
}

TEST_F(GameRun, AStepThatFailsEndsTheRunWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump", ":2: jump: no such step"},
        {"tap 1", ":2: tap 1: takes 2 numbers"},
        {"ok", ":2: ok: no dialog is open"},
    };
    for (const auto& [step, message] : cases) {
        EXPECT_EQ(play("# first line\n" + std::string(step) + "\nshot never.png\n"), 1) << step;
        EXPECT_THAT(log(), HasSubstr(message));
    }
    EXPECT_FALSE(engine::disk::isFile(files.home("never.png")));
}

TEST_F(GameRun, ThePlayerSwitchesAccountsInADialog) {
    EXPECT_EQ(play(R"(until showing the announcement
                      wait 0.5
                      tap 320 718
                      tap 210 722
                      until dialog account
                      type 安😀
                      until channel logged in as 安😀
                      tap 320 826
                      until entered game)"),
              0);
    EXPECT_THAT(server.journal("login"), testing::ElementsAre(HasSubstr("安😀")));
}

TEST_F(GameRun, TheMouseIsTheFingerInARealWindow) {
    files.addToHome("steps", "until entered game");
    // The window fills the screen, so that the two have the same coordinates.
    std::vector<std::string> command{"xvfb-run",
                                     "--auto-servernum",
                                     "--server-args=-screen 0 640x960x24",
                                     "sh",
                                     "-c",
                                     R"(export -p | grep -E 'DISPLAY|XAUTHORITY' > display; exec "$@")",
                                     "sh"};
    // The last "sh" before these words becomes $0 of the inline script, so that "$@" is exactly
    // the host's command line.
    for (const std::string& word : launchCommand({"--steps", "steps"})) command.push_back(word);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    spawn(command);

    // The script writes the display file before it starts the host, so once the host has logged
    // this the file can be read.
    EXPECT_TRUE(awaitLog("showing the announcement"));
    const std::string clicks = "xdotool sleep 0.5 mousemove 320 718 click 1 sleep 0.5 mousemove 320 826 click 1";
    // xvfb-run picks a free display number, so this shell has to load DISPLAY and XAUTHORITY from
    // the file before xdotool can reach the window.
    EXPECT_EQ(std::system((". " + files.home("display") + " && " + clicks).c_str()), 0);
    EXPECT_EQ(finish(), 0);
}
