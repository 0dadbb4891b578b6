#pragma once

#include <memory>
#include <string>

namespace engine {

/// Plays one piece of background music and several sound effects at a time, from files that the file utilities find.
/// Without an audio device every call is accepted and the game runs silent; a file that is missing or broken gives
/// a log line. Main thread only.
class AudioEngine {
public:
    static constexpr int kNoEffect = -1;

    /// Opens the audio device when it is not open.
    static AudioEngine& instance();
    /// Silences everything, forgets the loaded files and closes the device.
    static void end();

    AudioEngine();
    ~AudioEngine();

    void preloadBackgroundMusic(const std::string& file);
    /// Replaces the music, from the start even when it is the same. An empty name only stops it.
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    /// The file of the music that can be heard now; empty while there is none or it is paused.
    std::string audibleBackgroundMusic() const;

    void preloadEffect(const std::string& file);
    /// Plays the file once and returns an id, or `kNoEffect` when it does not sound.
    int playEffect(const std::string& file);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

private:
    struct Device;

    std::unique_ptr<Device> mDevice;  ///< Null without one.
    std::string mMusic;
};

}  // namespace engine
