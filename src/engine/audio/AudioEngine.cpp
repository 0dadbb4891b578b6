/*
 * Plays music and effects through SDL_mixer, behind one shared engine. The constructor tries to
 * open the device, and on failure `mDevice` stays null, which the playing methods check before
 * they touch the mixer. Loaded sounds live in two caches inside `Device`, so closing the device
 * also drops them.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/base/Handle.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
constexpr int kLeaveStreamOpen = 0;

// Returned by reference so that `instance` can fill it and `end` can empty it; a later `instance`
// opens the device anew.
std::unique_ptr<AudioEngine>& sharedEngine() {
    static Immortal<std::unique_ptr<AudioEngine>> engine;
    return *engine;
}

bool openDevice() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Signals are the host's business.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0) return true;
    // SDL counts the starts of a subsystem, so the one above is taken back when the mixer does not
    // open.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// Sounds of one kind by file name. A file that failed is remembered too, so that it is reported once.
template <class Sound, auto Decode, auto Free>
class SoundCache {
public:
    Sound* get(const std::string& file) {
        // Only the first call for a name inserts an entry and loads; later ones return the stored
        // result, null included.
        const auto [place, isNew] = mEntries.try_emplace(file);
        Entry& entry = place->second;
        if (isNew) {
            entry.bytes = FileUtils::instance().getFileData(file).value_or("");
            entry.stream.reset(SDL_RWFromConstMem(entry.bytes.data(), static_cast<int>(entry.bytes.size())));
            if (entry.stream) entry.sound.reset(Decode(entry.stream.get(), kLeaveStreamOpen));
            if (!entry.sound) log("cannot load the sound %s", file.c_str());
        }
        return entry.sound.get();
    }

    void clear() { mEntries.clear(); }

private:
    // The order matters: members are destroyed from last to first, so the sound goes before the
    // stream it reads, and the stream before its bytes.
    struct Entry {
        std::string bytes;  ///< Music is decoded from these as it plays.
        Handle<SDL_RWops, SDL_RWclose> stream;
        Handle<Sound, Free> sound;
    };

    // Entries of a map stay where they are when others are added, which the streams need because
    // they point into `bytes`.
    std::map<std::string, Entry> mEntries;
};

}  // namespace

struct AudioEngine::Device {
    // Playback halts before the sounds are freed. The caches are cleared by hand because members
    // are destroyed only after this body, when the mixer would already be closed.
    ~Device() {
        Mix_HaltMusic();
        Mix_HaltChannel(kEveryChannel);
        music.clear();
        effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    SoundCache<Mix_Music, Mix_LoadMUS_RW, Mix_FreeMusic> music;
    SoundCache<Mix_Chunk, Mix_LoadWAV_RW, Mix_FreeChunk> effects;
};

AudioEngine& AudioEngine::instance() {
    if (!sharedEngine()) sharedEngine() = std::make_unique<AudioEngine>();
    return *sharedEngine();
}

void AudioEngine::end() { sharedEngine().reset(); }

AudioEngine::AudioEngine() {
    if (openDevice()) {
        mDevice = std::make_unique<Device>();
    } else {
        log("no audio device, running silent: %s", SDL_GetError());
    }
}

// Defined here because `Device` is incomplete in the header, and the unique pointer needs the full
// type to delete it.
AudioEngine::~AudioEngine() = default;

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    if (mDevice) mDevice->music.get(file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // Comes first, so a file that cannot be loaded leaves silence and not the old music.
    stopBackgroundMusic();
    if (!mDevice || file.empty()) return;
    if (Mix_Music* music = mDevice->music.get(file)) {
        // This call counts plays, so 1 is once. The one in `playEffect` counts repeats, so there 0
        // is once.
        Mix_PlayMusic(music, loop ? kForever : 1);
        mMusic = file;
    }
}

void AudioEngine::stopBackgroundMusic() {
    if (mDevice) Mix_HaltMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    if (mDevice) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (mDevice) Mix_ResumeMusic();
}

std::string AudioEngine::audibleBackgroundMusic() const {
    // Paused music still counts as playing for the mixer, hence both tests. `mMusic` keeps its
    // name after a stop, so it means nothing by itself.
    return mDevice && Mix_PlayingMusic() && !Mix_PausedMusic() ? mMusic : "";
}

void AudioEngine::preloadEffect(const std::string& file) {
    if (mDevice) mDevice->effects.get(file);
}

int AudioEngine::playEffect(const std::string& file) {
    Mix_Chunk* effect = mDevice ? mDevice->effects.get(file) : nullptr;
    // For this call -1 picks the first free channel, not every one. The channel is the id, and
    // when none is free the mixer returns -1, the same as `kNoEffect`.
    return effect ? Mix_PlayChannel(kEveryChannel, effect, 0) : kNoEffect;
}

void AudioEngine::stopAllEffects() {
    if (mDevice) Mix_HaltChannel(kEveryChannel);
}

void AudioEngine::pauseAllEffects() {
    if (mDevice) Mix_Pause(kEveryChannel);
}

void AudioEngine::resumeAllEffects() {
    if (mDevice) Mix_Resume(kEveryChannel);
}

}  // namespace engine
