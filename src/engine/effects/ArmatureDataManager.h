#pragma once

#include "engine/effects/ArmatureData.h"

namespace engine {

/// Keeps the skeleton files that armatures are made from.
class ArmatureDataManager {
public:
    static ArmatureDataManager& instance();

    /// Adds the sheet's frames to their cache, and the skeleton unless it is loaded. False when a file is faulty.
    bool addArmatureFileInfo(const std::string& image, const std::string& sheet, const std::string& skeleton);
    /// Armatures that were made from the file go on working.
    void removeArmatureFileInfo(const std::string& skeleton) { mSkeletons.erase(skeleton); }

    /// Null when no loaded file has an armature of that name.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;

private:
    std::map<std::string, Skeleton> mSkeletons;
};

}  // namespace engine
