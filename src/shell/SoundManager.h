#pragma once

#include <string>

#include "core/Singleton.h"
#include "core/messages/GameMessage.h"

/// Plays the game's music, always in a loop, and its sound effects, and stores the player's two switches. A track
/// that is asked for while music is off is the one that starts when it is switched on. Music is off until the
/// scripts restore the switch.
class SoundManager final : public Singleton<SoundManager>, public MessageHandler {
public:
    static SoundManager* getInstance() { return Get(); }

    /// Gives the buttons their sound, and preloads the common files.
    void init();

    void setMusicOn(bool on);
    void setEffectOn(bool on);

    /// From the start, even when the track is playing.
    void playMusic(const std::string& track);
    /// These three let their track play on when it is the current one.
    void playFightMusic(const std::string& track);
    void playGeneralMusic();
    void playAdventureMusic(int adventureId);
    /// Goes by the stored switch, since it plays before the scripts have started.
    void playLoadingMusic();
    void stopMusic();

    /// The effect's id, or -1 when nothing is played, as for the name "none".
    int playEffect(const std::string& file);
    /// Plays a row of the sound table, or the click when there is no such row. Always -1.
    int playEffectByID(int soundId);
    void stopAllEffect();

    void appGotoBackground();
    void appResumeBackground();

    void onReceiveMassage(const GameMessage* message) override;

private:
    bool effectsAudible() const;

    bool mMusicOn = false;
    bool mEffectOn = true;
    std::string mPausedTrack;  ///< The current track when music was switched off.
    std::string mCurrentTrack;
};
