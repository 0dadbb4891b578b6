/*
 * Carries the game through launch, background, return and exit, and frees picture memory along the
 * way. The launch prepares paths, font, shader and view, then hands over to GamePrecedure and
 * leaves a per-frame update running. notifyPurgeCached and notifyRecycleTex merely set flags that
 * update acts on, so many requests cost one purge. Going to the background either ends the process
 * or records the time in gLastSeen, against which the next departure is judged. The exit frees the
 * services and then purges the pictures they have let go.
 */
#include "shell/application/GameApplication.h"

#include <ctime>
#include <utility>

#include "core/Language.h"
#include "core/TimeCalculator.h"
#include "core/files/GameFiles.h"
#include "core/messages/MessageManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/host/Process.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "layout/LayoutManager.h"
#include "net/PacketManager.h"
#include "platform/HostServices.h"
#include "platform/libOS.h"
#include "shell/SoundManager.h"
#include "shell/application/PaletteChoice.h"
#include "shell/driver/GamePrecedure.h"
#include "update/SeverConsts.h"

using engine::Director;
using engine::FileUtils;

namespace {

constexpr float kDesignWidth = 640;
constexpr float kTallestLowResolution = 960;
constexpr double kFramesPerSecond = 60;
constexpr int kBeforeTheDriver = -1;
constexpr int kShortMemoryMiB = 29;

/// When the library was loaded, or last went to the background.
std::time_t gLastSeen = std::time(nullptr);

void setUpSearchPaths() {
    SeverConsts::initSearchPath();
    SeverConsts::setOriginalSearchPath();
    SeverConsts::setAdditionalSearchPath();
    const bool tall = engine::View::instance().getFrameSize().height > kTallestLowResolution;
    FileUtils::instance().addResolutionFolder(tall ? "iphonehd/" : "iphone/");
}

/// Puts the fallback font where it can be opened as a plain file, unless it is there already.
void unpackFallbackFont() {
    FileUtils& files = FileUtils::instance();
    const std::string font = files.isFileExist("WQY.ttf") ? "WQY.ttf" : "DroidSansFallback.ttf";
    // A path from the root is already a plain file; one inside the package is relative and has to
    // be copied out.
    if (files.fullPathForFilename(font).front() == '/') return;
    const auto bytes = files.getFileData(font);
    if (bytes && saveFileInPath(SeverConsts::getUpdateDirectory() + "/" + font, *bytes)) {
        engine::log("copy %s to writable path", font.c_str());
    }
}

void setUpView() {
    engine::View& view = engine::View::instance();
    const engine::Size frame = view.getFrameSize();
    // The width is fixed and the height keeps the frame's proportions: 1080 by 1920 pixels gives
    // 640 by about 1138 units.
    view.setDesignResolutionSize({kDesignWidth, kDesignWidth * frame.height / frame.width});
    Director::instance().setAnimationInterval(1 / kFramesPerSecond);
}

int dayOfYear(std::time_t time) {
    std::tm local{};
    ::localtime_r(&time, &local);
    return local.tm_yday;
}

/// After the scripts' countdown, and on a new day, the player starts afresh.
bool isSessionOver(std::time_t now) {
    return TimeCalculator::Get()->getTimeLeft("ExitGameTime") == 0 || dayOfYear(now) > dayOfYear(gLastSeen);
}

}  // namespace

void purgeUnusedPictures() {
    // Cached frames refer to textures, so they go first; otherwise their textures would still
    // count as in use.
    engine::SpriteFrameCache::instance().removeUnusedSpriteFrames();
    engine::TextureCache::instance().removeUnusedTextures();
}

void registerRecycleTex(const std::string& name) {
    if (GameApplication* application = GameApplication::getInstance()) application->registerRecycleTex(name);
}

GameApplication* GameApplication::getInstance() { return dynamic_cast<GameApplication*>(current()); }

bool GameApplication::applicationDidFinishLaunching() {
    // The search paths come first because the font and the shader are both looked up through them.
    setUpSearchPaths();
    unpackFallbackFont();
    loadPaletteShader();
    setUpView();
    mUpdateCall = engine::Scheduler::instance().everyFrame([this](float dt) { update(dt); }, kBeforeTheDriver);
    GamePrecedure::Get()->init();
    GamePrecedure::Get()->enterLoading();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    if (!getIsOnTempShortPause()) PacketManager::Get()->disconnect();
    Director::instance().stopAnimation();
    SoundManager::Get()->appGotoBackground();
    if (!GamePrecedure::Get()->isInLoadingScene()) GamePrecedure::Get()->enterBackGround();

    const std::time_t now = std::time(nullptr);
    // Tested before gLastSeen is renewed, since the test needs the earlier time.
    if (isSessionOver(now)) engine::exitProcess();
    gLastSeen = now;
    purgeCachedData();
}

void GameApplication::applicationWillEnterForeground() {
    if (!GamePrecedure::Get()->isInLoadingScene()) GamePrecedure::Get()->enterForeGround();
    Director::instance().startAnimation();
    SoundManager::Get()->appResumeBackground();
}

void GameApplication::applicationWillGoToExit() {
    // Existing may give null, as after an earlier run that freed the driver.
    GamePrecedure* driver = GamePrecedure::Existing();
    if (driver && driver->isInLoadingScene()) driver->exitGame();
    LayoutManager::Free();
    MessageManager::Free();
    PacketManager::Free();
    SoundManager::Free();
    engine::AudioEngine::end();
    Language::Free();
    GamePrecedure::Free();
    purgeCachedData();
}

void GameApplication::update(float dt) {
    if (mRecycleRequested) recycleTextures();
    if (!mPurgeRequested) return;
    // The countdown runs only while a purge is pending, and a repeated request does not restart
    // it. If a forced check cancels the request with 2 seconds left, the next request waits just
    // those 2.
    mPurgeCountdown -= dt;
    if (mPurgeCountdown < 0) {
        mPurgeCountdown = kPurgeDelay;
        mPurgeRequested = false;
        purgeCachedData();
    }
}

void GameApplication::recycleTextures() {
    // A purge that is already pending will take these textures too, so none is made now.
    if (mHasTexturesToRecycle && !mPurgeRequested) purgeCachedData();
    clearRecycleTex();
    mRecycleRequested = false;
    // Comes after the purge, so that the byte count no longer includes what it freed.
    checkMemoryWarning(false);
}

void GameApplication::checkMemoryWarning(bool force) {
    const bool tooManyTextures = engine::TextureCache::instance().getByteCount() >= mCacheByteLimit;
    // Either sign is enough: textures at or above the limit, or at most 29 MiB available.
    if (!tooManyTextures && libOS::avalibleMemory() > kShortMemoryMiB) return;
    mPurgeRequested = !force;
    mRecycleRequested = false;
    if (force) purgeCachedData();
}
