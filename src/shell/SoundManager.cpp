/*
 * Turns requests from scripts, the shell and button messages into calls to the audio engine.
 * mCurrentTrack follows the latest request even while music is off, and mPausedTrack keeps the
 * track at the moment of switching off; comparing the two decides between resuming and starting
 * afresh. Effects that go through playEffect need both the player's switch and the device flag on
 * the BlackBoard, which effectsAudible combines.
 */
#include "shell/SoundManager.h"

#include "core/BlackBoard.h"
#include "core/VaribleManager.h"
#include "core/messages/GameMessages.h"
#include "core/messages/MessageManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/UserSettings.h"
#include "tables/AdventureTables.h"
#include "tables/SoundEffectTable.h"

namespace {

constexpr char kMusicSwitch[] = "SetttingsMusic";
constexpr char kEffectSwitch[] = "SetttingsEffect";
constexpr char kGeneralMusic[] = "general.mp3";
constexpr char kBattleMusic[] = "battle.mp3";
constexpr char kClick[] = "click.mp3";

engine::AudioEngine& audio() { return engine::AudioEngine::instance(); }

void loop(const std::string& track) { audio().playBackgroundMusic(track, true); }

bool deviceAllowsEffects() { return !BlackBoard::Get()->mEffectsDisabled; }

}  // namespace

void SoundManager::init() {
    // Without this registration, button presses would not reach onReceiveMassage and would stay
    // silent.
    MessageManager::Get()->regisiterMessageHandler(MSG_BUTTON_PRESSED, this);
    audio().preloadBackgroundMusic(kBattleMusic);
    audio().preloadBackgroundMusic(kGeneralMusic);
    if (deviceAllowsEffects()) audio().preloadEffect(kClick);
}

void SoundManager::setMusicOn(bool on) {
    // An unchanged value leaves playback alone and does not write the stored switch.
    if (on == mMusicOn) return;
    mMusicOn = on;
    if (!on) {
        audio().pauseBackgroundMusic();
        // If "a" is paused here and "b" is requested while music is off, the names differ at the
        // next switch-on and "b" starts from its beginning. If nothing else was requested, "a"
        // resumes where it stopped.
        mPausedTrack = mCurrentTrack;
    } else if (mPausedTrack == mCurrentTrack) {
        audio().resumeBackgroundMusic();
    } else {
        loop(mCurrentTrack);
    }
    engine::UserSettings::instance().setIntegerForKey(kMusicSwitch, on);
}

void SoundManager::setEffectOn(bool on) {
    mEffectOn = on;
    if (!on && deviceAllowsEffects()) audio().stopAllEffects();
    engine::UserSettings::instance().setIntegerForKey(kEffectSwitch, on);
}

void SoundManager::playMusic(const std::string& track) {
    if (mMusicOn) loop(track);
    // Recorded even when nothing is played, so that setMusicOn(true) knows what to start.
    mCurrentTrack = track;
}

void SoundManager::playFightMusic(const std::string& track) {
    if (track != mCurrentTrack) playMusic(track);
}

void SoundManager::playGeneralMusic() {
    if (mMusicOn && mCurrentTrack != kGeneralMusic) {
        loop(VaribleManager::Get()->getSetting("GeneralMusic", "", kGeneralMusic));
    }
    // Holds the fixed name even when the setting supplied another file, so a second call finds it
    // equal and lets the music run on.
    mCurrentTrack = kGeneralMusic;
}

void SoundManager::playAdventureMusic(int adventureId) {
    const AdventureItem* adventure = AdventureTableManager::Get()->getAdventureItemByID(adventureId);
    // An unknown adventure, or one without a music file, leaves the current music playing.
    if (adventure && !adventure->musicFile.empty()) playFightMusic(adventure->musicFile);
}

void SoundManager::playLoadingMusic() {
    // The default of 1 means that a player who has never stored a choice hears the music.
    if (engine::UserSettings::instance().getIntegerForKey(kMusicSwitch, 1) != 1) return;
    mCurrentTrack = VaribleManager::Get()->getSetting("LoadingMusic");
    loop(mCurrentTrack);
}

void SoundManager::stopMusic() {
    // Clearing the name lets a later playFightMusic with the same track start it again, where it
    // would otherwise be taken as still playing.
    mCurrentTrack.clear();
    mPausedTrack.clear();
    audio().stopBackgroundMusic();
}

int SoundManager::playEffect(const std::string& file) {
    if (file.empty() || file == "none" || !effectsAudible()) return engine::AudioEngine::kNoEffect;
    return audio().playEffect(file);
}

int SoundManager::playEffectByID(int soundId) {
    if (effectsAudible()) {
        const SoundEffectItem* sound = SoundEffectTableManager::Get()->getSoundEffectById(soundId);
        // A row whose file is empty or "none" stays silent, since playEffect filters it; only a
        // missing row gives the click.
        playEffect(sound ? sound->soundFile : kClick);
    }
    return engine::AudioEngine::kNoEffect;
}

void SoundManager::stopAllEffect() { audio().stopAllEffects(); }

void SoundManager::appGotoBackground() {
    audio().pauseBackgroundMusic();
    if (deviceAllowsEffects()) audio().pauseAllEffects();
}

void SoundManager::appResumeBackground() {
    // Pausing happens whatever the switch says, so the switch is checked here to keep music that
    // the player turned off from coming back.
    if (mMusicOn) audio().resumeBackgroundMusic();
    if (effectsAudible()) audio().resumeAllEffects();
}

void SoundManager::onReceiveMassage(const GameMessage* message) {
    // The cast gives null for other kinds of message, which are ignored. The button's tag serves
    // as the sound id.
    if (const auto* press = dynamic_cast<const MsgButtonPressed*>(message)) playEffectByID(press->tag);
}

bool SoundManager::effectsAudible() const { return mEffectOn && deviceAllowsEffects(); }
