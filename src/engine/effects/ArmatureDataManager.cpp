/*
 * Loads armature skeletons and finds armatures in them by name. A skeleton is parsed once and kept
 * under its path, and a lookup goes through the kept ones.
 */
#include "engine/effects/ArmatureDataManager.h"

#include "engine/base/Immortal.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

ArmatureDataManager& ArmatureDataManager::instance() {
    static Immortal<ArmatureDataManager> manager;
    return *manager;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& image, const std::string& sheet,
                                              const std::string& skeleton) {
    if (!SpriteFrameCache::instance().addSpriteFramesWithFile(sheet, image)) return false;
    // The sheet comes first, so its frames are added again even when the skeleton is already
    // loaded.
    if (mSkeletons.count(skeleton) != 0) return true;
    auto armatures = loadSkeleton(skeleton);
    if (armatures) mSkeletons.emplace(skeleton, std::move(*armatures));
    return armatures.has_value();
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    // The map is sorted by path, so when two files share an armature name the lower path wins.
    for (const auto& [path, skeleton] : mSkeletons) {
        if (const auto found = skeleton.find(name); found != skeleton.end()) return found->second;
    }
    return nullptr;
}

}  // namespace engine
