#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/base/Geometry.h"

namespace engine {

/// How a bone lies in its parent, or how a key departs from that.
struct Pose {
    Point position;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 255;
};

struct DisplayData {
    std::string frame;
    Point anchor;
};

struct BoneData {
    std::string name;
    std::optional<size_t> parent;  ///< An index among the armature's bones, lower than this bone's own.
    int zOrder = 0;
    Pose rest;
    std::vector<DisplayData> displays;
};

struct KeyData {
    float time = 0;
    Pose pose;
    int display = 0;
    Easing easing = Easing::Linear;  ///< Of the way to the next key.
};

/// The keys of one bone: at least one, in the order of time.
using TrackData = std::vector<KeyData>;

struct MovementData {
    float duration = 0;
    bool loops = false;
    std::map<size_t, TrackData> tracks;  ///< By the index of the bone.
    std::multimap<float, std::string> events;
};

/// One armature of a skeleton file; docs/effects.md describes the format.
struct ArmatureData {
    std::vector<BoneData> bones;
    std::map<std::string, MovementData> movements;

    std::optional<size_t> indexOfBone(const std::string& name) const;
};

/// The armatures of one file, by name.
using Skeleton = std::map<std::string, std::shared_ptr<const ArmatureData>>;

/// Nothing, after one log line, when the file is missing or faulty.
std::optional<Skeleton> loadSkeleton(const std::string& path);

}  // namespace engine
