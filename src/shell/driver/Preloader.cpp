/*
 * Spreads loading over the frames of the login: each step() takes one sheet off the queue, and
 * once the queue is empty it turns to the layouts, picked by the frame's number. The layouts are
 * held until releaseLayouts(), while mLayoutsMade keeps their names, so a later login does not
 * make them again.
 */
#include "shell/driver/Preloader.h"

#include <array>

#include "core/ConfigFile.h"
#include "engine/render/SpriteFrameCache.h"
#include "layout/LayoutManager.h"
#include "platform/libOS.h"

namespace {

// At or below this the layouts are left out. The sheets are loaded regardless, because the main
// frame waits for them.
constexpr int kTooLittleMemoryMiB = 3;

/// In a frame, the first batch whose divisor divides the frame's number is loaded. That spreads them out.
struct LayoutBatch {
    // If the sheets are done in frame 4, frame 5 loads the battle page, 6 the batch of 3, 7 and 8
    // their own, and 11 the equipment pages. Frames 9 and 10 find their batches made already.
    int divisor;
    std::array<const char*, 3> files;  ///< The unused places are null.
};

constexpr LayoutBatch kBatches[] = {
    {3, {"A_Coin.vlay", "MainFrame.vlay"}},
    {5, {"BattlePage.vlay"}},
    {7, {"MainScene.vlay", "OfflineBattleAccountPopUp.vlay", "GiftPopUp.vlay"}},
    {8, {"ArenaPage.vlay"}},
    {11, {"EquipmentPage.vlay", "EquipmentInfoPopUp.vlay"}},
};

std::deque<std::string> readSheetList() {
    ConfigFile list;
    list.load("cfg/Imageset.txt");
    std::deque<std::string> sheets;
    for (const auto& [key, sheet] : list.getSettingsMapIterator()) sheets.push_back(sheet);
    return sheets;
}

}  // namespace

void Preloader::step() {
    loadNextSheet();
    ++mFrame;
    if (areSheetsLoaded() && libOS::avalibleMemory() > kTooLittleMemoryMiB) loadLayoutsDue();
}

void Preloader::loadNextSheet() {
    auto& cache = engine::SpriteFrameCache::instance();
    if (!mSheets) {
        mSheets = readSheetList();
        // Done once, with the first reading of the list, so sheets loaded by earlier steps are not
        // thrown away.
        cache.removeSpriteFrames();
    }
    if (mSheets->empty()) return;
    // An empty name loads nothing but still uses up its frame.
    if (!mSheets->front().empty()) cache.addSpriteFramesWithFile(mSheets->front());
    mSheets->pop_front();
}

void Preloader::loadLayoutsDue() {
    for (const LayoutBatch& batch : kBatches) {
        if (mFrame % batch.divisor != 0) continue;
        for (const char* file : batch.files) {
            // The name is noted before the file is loaded, so each file is tried once, whatever
            // comes of it.
            if (!file || !mLayoutsMade.insert(file).second) continue;
            mLayouts.emplace_back(LayoutManager::Get()->createAndLoad(file));
        }
        return;
    }
}
