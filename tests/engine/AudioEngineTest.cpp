/*
 * Runs the audio engine on SDL's dummy driver, so that playback can be checked without a sound
 * card, and once on a driver name with which nothing plays. Each test picks the driver through the
 * environment before it fetches the engine, and the fixture shuts the engine down afterwards so
 * that the next test can start it afresh. Results come from the engine's own queries, from
 * SDL_mixer's channel state and from the captured log.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/Sandbox.h"

using engine::AudioEngine;
using testing::HasSubstr;

namespace {

class Audio : public testing::Test {
protected:
    Audio() { mSandbox.copyDemoPackage(); }
    ~Audio() override { AudioEngine::end(); }

    static AudioEngine& open(const char* driver) {
        // SDL looks at this variable when it opens audio, so it has to be set before the engine is
        // fetched.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return AudioEngine::instance();
    }

    Sandbox mSandbox;
};

TEST_F(Audio, MusicPausesResumesAndIsReplaced) {
    AudioEngine& audio = open("dummy");
    audio.playBackgroundMusic("audio/general.mp3", true);
    audio.pauseBackgroundMusic();
    EXPECT_EQ(audio.audibleBackgroundMusic(), "");
    audio.resumeBackgroundMusic();
    EXPECT_EQ(audio.audibleBackgroundMusic(), "audio/general.mp3");

    // The pause belongs to the old track: a new one has to be audible without a resume.
    audio.pauseBackgroundMusic();
    audio.playBackgroundMusic("audio/battle.mp3", true);
    EXPECT_EQ(audio.audibleBackgroundMusic(), "audio/battle.mp3");

    audio.stopBackgroundMusic();
    audio.resumeBackgroundMusic();
    EXPECT_EQ(audio.audibleBackgroundMusic(), "");
}

TEST_F(Audio, EffectsOverlapAndArePausedAndStoppedTogether) {
    AudioEngine& audio = open("dummy");
    const int first = audio.playEffect("audio/battle.mp3");
    const int second = audio.playEffect("audio/battle.mp3");
    EXPECT_NE(first, second);

    audio.pauseAllEffects();
    // The number returned by playEffect is used directly as an SDL_mixer channel.
    EXPECT_TRUE(Mix_Paused(first) && Mix_Paused(second));
    audio.resumeAllEffects();
    EXPECT_FALSE(Mix_Paused(first));
    audio.stopAllEffects();
    EXPECT_FALSE(Mix_Playing(second));
    EXPECT_NE(audio.playEffect("audio/click.mp3"), AudioEngine::kNoEffect);
}

TEST_F(Audio, ABadFileIsReportedOnceAndStaysSilent) {
    mSandbox.addToPackage("broken.mp3", "not a sound");
    AudioEngine& audio = open("dummy");
    LogCapture log;
    for (const char* file : {"broken.mp3", "missing.mp3"}) {
        // A good track plays first, to show that a failed replacement silences it instead of
        // leaving it running.
        audio.playBackgroundMusic("audio/general.mp3", true);
        audio.playBackgroundMusic(file, true);
        EXPECT_EQ(audio.audibleBackgroundMusic(), "");
        EXPECT_EQ(audio.playEffect(file), AudioEngine::kNoEffect);
        EXPECT_THAT(log.take(), HasSubstr(file));
        audio.playEffect(file);
        EXPECT_EQ(log.take(), "");
    }
}

TEST_F(Audio, RunsSilentWithoutADevice) {
    AudioEngine& audio = open("none");
    audio.playBackgroundMusic("audio/general.mp3", true);
    EXPECT_EQ(audio.audibleBackgroundMusic(), "");
    EXPECT_EQ(audio.playEffect("audio/click.mp3"), AudioEngine::kNoEffect);
}

}  // namespace
