#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Application.h"
#include "engine/scene/Scheduler.h"

/// Drops the sprite frames and then the textures that nobody uses.
void purgeUnusedPictures();

/// The game as the engine sees it: launches it, watches the memory that textures take, and applies the rules
/// for the background and the exit. All else is the driver's (GamePrecedure).
class GameApplication final : public engine::Application {
public:
    static constexpr uint32_t kDefaultCacheByteLimit = 131072000;

    /// Null before the launch and after the activity's end.
    static GameApplication* getInstance();

    bool applicationDidFinishLaunching() override;
    /// Ends the process instead when the session is too old to be resumed.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    /// Deletes the driver and the services. It may run more than once.
    void applicationWillGoToExit() override;

    void update(float dt);

    void purgeCachedData() override { purgeUnusedPictures(); }
    /// The same, within five seconds.
    void notifyPurgeCached() { mPurgeRequested = true; }

    /// Has the next frame purge if textures were registered for recycling, and check the memory.
    void notifyRecycleTex() { mRecycleRequested = true; }
    /// A purge takes every unused texture, so it only matters that one was named.
    void registerRecycleTex(const std::string& /*name*/) { mHasTexturesToRecycle = true; }
    void clearRecycleTex() { mHasTexturesToRecycle = false; }

    /// When memory is short, purges: with `force` at once, otherwise soon.
    void checkMemoryWarning(bool force);
    /// Memory counts as short from this many bytes of textures on.
    void setMaxCacheByteSizeLimit(uint32_t bytes) { mCacheByteLimit = bytes; }

private:
    static constexpr float kPurgeDelay = 5;

    void recycleTextures();

    engine::ScheduledCall mUpdateCall;
    bool mHasTexturesToRecycle = false;
    bool mRecycleRequested = false;
    bool mPurgeRequested = false;
    float mPurgeCountdown = kPurgeDelay;
    uint32_t mCacheByteLimit = kDefaultCacheByteLimit;
};

/// For the scripts: GameApplication::registerRecycleTex.
void registerRecycleTex(const std::string& name);
