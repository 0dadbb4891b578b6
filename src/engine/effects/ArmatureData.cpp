/*
 * Reads a skeleton file from XML into armatures keyed by name, and gives up the whole file at the
 * first fault. The helpers check values as they read them and throw a Fault that carries the
 * element; loadSkeleton catches it, reports it and returns nothing. Bones are read before
 * movements, because tracks name bones and are stored under their indexes. Playback relies on the
 * checks made here: parents before children, keys in order of time and durations above 0.
 */
#include "engine/effects/ArmatureData.h"

#include <charconv>
#include <cmath>

#include "engine/files/Xml.h"

namespace engine {
namespace {

// Bounds the recursion of readBones. The armature element counts as depth 0, so 64 bones may be
// nested and a 65th is refused even if it has no children.
constexpr int kMaxBoneDepth = 64;

struct Fault {
    pugi::xml_node where;
    std::string problem;
};

void require(bool condition, pugi::xml_node where, const std::string& problem) {
    if (!condition) throw Fault{where, problem};
}

// pugixml gives "" for an absent attribute, so absent and empty ones are refused alike.
std::string text(pugi::xml_node element, const std::string& name) {
    std::string value = element.attribute(name.c_str()).value();
    require(!value.empty(), element, "\"" + name + "\" is missing");
    return value;
}

// The type of the default decides what is read: "1.5" is accepted for a float but refused for an
// int. An absent attribute gives the default, while an empty or malformed one is a fault.
template <class Number>
Number number(pugi::xml_node element, const std::string& name, Number value) {
    const pugi::xml_attribute attribute = element.attribute(name.c_str());
    if (!attribute) return value;
    const std::string_view digits = attribute.value();
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // The whole text must be used, which refuses "12px". from_chars also accepts "inf" and "nan",
    // hence isfinite.
    require(error == std::errc() && end == digits.end() && std::isfinite(value), element,
            "\"" + name + "\" is no number");
    return value;
}

// Serves both bones and keys, so a key without attributes has no offset, scale 1 and opacity 255.
Pose readPose(pugi::xml_node element) {
    return {{number(element, "x", 0.0f), number(element, "y", 0.0f)},
            number(element, "rotation", 0.0f),
            number(element, "scaleX", 1.0f),
            number(element, "scaleY", 1.0f),
            number(element, "opacity", 255.0f)};
}

// Adds each bone before reading its children, so a parent's index is lower than theirs. A body
// that holds an arm and then a leg gives body 0, arm 1, leg 2.
void readBones(pugi::xml_node holder, std::optional<size_t> parent, int depth, ArmatureData& armature) {
    require(depth <= kMaxBoneDepth, holder, "bones are nested too deeply");
    for (const pugi::xml_node element : holder.children("bone")) {
        BoneData bone{text(element, "name"), parent, number(element, "z", 0), readPose(element), {}};
        // Names are unique in the whole armature, not just among siblings, because tracks find
        // bones by name alone.
        require(!armature.indexOfBone(bone.name), element, "a second bone \"" + bone.name + "\"");
        for (const pugi::xml_node display : element.children("display")) {
            const Point anchor{number(display, "anchorX", 0.5f), number(display, "anchorY", 0.5f)};
            bone.displays.push_back({text(display, "frame"), anchor});
        }
        armature.bones.push_back(std::move(bone));
        // The parent is passed as an index, since the recursion grows the vector and could leave a
        // reference dangling.
        readBones(element, armature.bones.size() - 1, depth + 1, armature);
    }
}

float readTime(pugi::xml_node element, float earliest, float latest) {
    const float time = number(element, "time", 0.0f);
    require(time >= earliest && time <= latest, element, "the time is out of order or outside the movement");
    return time;
}

TrackData readTrack(pugi::xml_node element, float duration) {
    TrackData track;
    for (const pugi::xml_node key : element.children("key")) {
        const auto easing = easingNamed(key.attribute("ease").as_string("linear"));
        require(easing.has_value(), key, "unknown easing");
        // After a key at 0.5 in a movement of 2, the next may lie from 0.5 to 2. Two keys at the
        // same time make the pose jump.
        const float time = readTime(key, track.empty() ? 0 : track.back().time, duration);
        track.push_back({time, readPose(key), number(key, "display", 0), *easing});
    }
    require(!track.empty(), element, "a track needs a key");
    return track;
}

MovementData readMovement(pugi::xml_node element, const ArmatureData& armature) {
    MovementData movement{number(element, "duration", 0.0f), element.attribute("loop").as_bool(), {}, {}};
    // Looping takes the time modulo the duration, which must not be 0.
    require(movement.duration > 0, element, "a movement needs a duration above 0");
    for (const pugi::xml_node track : element.children("track")) {
        const auto bone = armature.indexOfBone(text(track, "bone"));
        require(bone.has_value(), track, "there is no such bone");
        // A second track for the same bone replaces the first.
        movement.tracks[*bone] = readTrack(track, movement.duration);
    }
    for (const pugi::xml_node event : element.children("event")) {
        // Events may share a time; the multimap then keeps them in file order.
        movement.events.emplace(readTime(event, 0, movement.duration), text(event, "name"));
    }
    return movement;
}

Skeleton readSkeleton(pugi::xml_node root) {
    require(std::string_view(root.name()) == "skeleton", root, "expected a <skeleton>");
    Skeleton skeleton;
    for (const pugi::xml_node element : root.children("armature")) {
        auto armature = std::make_shared<ArmatureData>();
        readBones(element, std::nullopt, 0, *armature);
        for (const pugi::xml_node movement : element.children("movement")) {
            armature->movements[text(movement, "name")] = readMovement(movement, *armature);
        }
        // Of two armatures with the same name, the later one stays.
        skeleton[text(element, "name")] = std::move(armature);
    }
    return skeleton;
}

}  // namespace

std::optional<size_t> ArmatureData::indexOfBone(const std::string& name) const {
    for (size_t index = 0; index < bones.size(); ++index) {
        if (bones[index].name == name) return index;
    }
    return std::nullopt;
}

std::optional<Skeleton> loadSkeleton(const std::string& path) {
    // Declared outside the try because a Fault's node points into this document, which must still
    // exist when the fault is reported.
    const auto file = XmlFile::load(path);
    if (!file) return std::nullopt;
    try {
        return readSkeleton(file->root());
    } catch (const Fault& fault) {
        file->report(fault.where, fault.problem);
        return std::nullopt;
    }
}

}  // namespace engine
