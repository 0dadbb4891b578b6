/*
 * Checks which music track is audible and which effects play as switches, stored settings and
 * button messages change. Music is judged by asking the audio engine for its audible track,
 * effects by the mixer's playing channels or by the files named in the log. The engine is ended
 * after each test, so that playback does not carry over.
 */
#include "shell/SoundManager.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "core/BlackBoard.h"
#include "core/messages/GameMessages.h"
#include "core/messages/MessageManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/UserSettings.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

using testing::HasSubstr;

namespace {

struct Sound : testing::Test {
    Sound() {
        // The dummy driver lets the mixer run without a sound device, and it must be chosen before
        // audio is opened.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        files.copyDemoPackage();
        Sandbox::addSearchPath("audio");
    }
    ~Sound() override { engine::AudioEngine::end(); }

    static std::string audible() { return engine::AudioEngine::instance().audibleBackgroundMusic(); }
    // The default of -1 tells a key that was never written from a stored 0.
    static int stored(const char* key) { return engine::UserSettings::instance().getIntegerForKey(key, -1); }
    /// Stops the music behind the manager's back, so that only starting a track anew makes it audible again.
    static void silence() { engine::AudioEngine::instance().stopBackgroundMusic(); }

    static void press(int tag) {
        MsgButtonPressed message;
        message.tag = tag;
        MessageManager::Get()->sendMessage(&message);
        MessageManager::Get()->update();
    }

    Sandbox files;
    SoundManager& sound = *SoundManager::Get();
};

}  // namespace

TEST_F(Sound, SwitchingMusicOnResumesItOrStartsWhatWasAskedForMeanwhile) {
    sound.playMusic("battle.mp3");
    EXPECT_EQ(audible(), "");
    sound.setMusicOn(true);
    EXPECT_EQ(audible(), "battle.mp3");

    sound.setMusicOn(false);
    // Coming back from the background must not override the switch.
    sound.appResumeBackground();
    EXPECT_EQ(audible(), "");
    EXPECT_EQ(stored("SetttingsMusic"), 0);
    sound.setMusicOn(true);
    EXPECT_EQ(audible(), "battle.mp3");

    sound.setMusicOn(false);
    silence();
    sound.setMusicOn(true);
    EXPECT_EQ(audible(), "") << "the same track is resumed, not started anew";

    sound.setMusicOn(false);
    // An explicit stop forgets the track, so asking for it again while music is off makes the
    // switch start it instead of resuming it.
    sound.stopMusic();
    sound.playMusic("battle.mp3");
    sound.setMusicOn(true);
    EXPECT_EQ(audible(), "battle.mp3");

    sound.appGotoBackground();
    EXPECT_EQ(audible(), "");
    sound.appResumeBackground();
    EXPECT_EQ(audible(), "battle.mp3");
}

TEST_F(Sound, OnlyPlayMusicRestartsTheCurrentTrack) {
    files.addToPackage("Varible.txt", "GeneralMusic = loading.mp3\n");
    files.addToPackage("AdventureConfig.txt", "header\n5 Cave 1 cave.png Cave.vlay 0 0 general.mp3 0 0\n");
    const struct {
        std::function<void()> play;
        const char *first, *again;
    } cases[] = {
        {[&] { sound.playGeneralMusic(); }, "loading.mp3", ""},
        {[&] { sound.playFightMusic("battle.mp3"); }, "battle.mp3", ""},
        {[&] { sound.playMusic("battle.mp3"); }, "battle.mp3", "battle.mp3"},
        {[&] { sound.playAdventureMusic(5); }, "general.mp3", ""},
        {[&] { sound.playAdventureMusic(6); }, "", ""},
    };
    sound.setMusicOn(true);
    for (const auto& [play, first, again] : cases) {
        play();
        EXPECT_EQ(audible(), first);
        // The manager still takes the track for current after this, so a second call is audible
        // only if it really restarts the music.
        silence();
        play();
        EXPECT_EQ(audible(), again) << first;
    }
}

TEST_F(Sound, TheLoadingMusicGoesByTheStoredSwitch) {
    files.addToPackage("Varible.txt", "LoadingMusic = loading.mp3\n");
    // Nothing has switched music on here: with no stored value the loading music plays, and only a
    // stored 0 keeps it quiet.
    sound.playLoadingMusic();
    EXPECT_EQ(audible(), "loading.mp3");

    sound.stopMusic();
    engine::UserSettings::instance().setIntegerForKey("SetttingsMusic", 0);
    sound.playLoadingMusic();
    EXPECT_EQ(audible(), "");
}

TEST_F(Sound, AButtonPlaysItsRowOrTheClickUnlessEffectsAreOffOrVetoed) {
    // A missing file is named in the log, which shows what was asked for.
    files.addToPackage("SoundEffect.txt", "header\n7 long battle.mp3\n8 missing coin.mp3\n");
    // Tag 9 has no row and falls back to the click. With that file gone, the attempt shows up in
    // the log.
    std::remove(files.package("audio/click.mp3").c_str());
    BlackBoard::Get()->mEffectsDisabled = true;
    // The table has to be written before this call, and presses are expected to take effect only
    // after it.
    sound.init();
    press(7);
    EXPECT_EQ(Mix_Playing(-1), 0);

    BlackBoard::Get()->mEffectsDisabled = false;
    LogCapture log;
    press(8);
    EXPECT_THAT(log.take(), HasSubstr("coin.mp3"));
    press(9);
    EXPECT_THAT(log.take(), HasSubstr("click.mp3"));
    // The name "none" asks for silence: no file is looked for, so the log stays empty.
    EXPECT_EQ(sound.playEffect("none"), -1);
    EXPECT_EQ(log.take(), "");

    press(7);
    EXPECT_EQ(Mix_Playing(-1), 1);
    sound.setEffectOn(false);
    press(7);
    // The long effect from the earlier press has ended as well, since -1 counts all channels.
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(stored("SetttingsEffect"), 0);
}
