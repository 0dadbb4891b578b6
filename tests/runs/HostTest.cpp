#include <gmock/gmock.h>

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
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) ::unsetenv(variable);
    for (const auto& [options, message] : cases) {
        spawn(launchCommand(options));
        EXPECT_NE(finish(), 0) << message;
        EXPECT_THAT(log(), HasSubstr(message));
    }
}
