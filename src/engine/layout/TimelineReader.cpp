/*
 * Turns a timeline element into tracks bound to nodes that already exist. The keys of each track
 * element, which may mention several properties at once, are regrouped into one list per property.
 * Leftover attributes are refused, so those checks have to come after the reads.
 */
#include "engine/layout/TimelineReader.h"

#include <algorithm>

#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

using Property = Track::Property;

std::map<Property, PropertyValue> readValues(LayoutElement& key, Size parentSize) {
    std::map<Property, PropertyValue> values;
    if (const auto at = key.point("at", parentSize)) values[Property::Position] = {{at->x, at->y}};
    if (const auto scale = key.pair("scale")) values[Property::Scale] = {{scale->x, scale->y}};
    if (const auto rotation = key.number("rotation")) values[Property::Rotation] = {{*rotation}};
    if (const auto opacity = key.byte("opacity")) values[Property::Opacity] = {{float(*opacity)}};
    if (const auto visible = key.flag("visible")) values[Property::Visible] = {{float(*visible)}};
    if (const auto color = key.color("color")) {
        values[Property::Color] = {{float(color->r), float(color->g), float(color->b)}};
    }
    if (const auto image = key.text("image")) {
        values[Property::Image] = {{}, SpriteFrameCache::instance().frameOrImage(*image)};
    }
    return values;
}

Easing readEasing(LayoutElement& key) {
    const auto easing = easingNamed(key.text("ease").value_or("linear"));
    if (!easing) key.failOn("ease");
    return *easing;
}

/// A <track> element gives one track for each property that its keys mention.
void readTracks(LayoutElement& element, const TrackTargets& targets, std::vector<Track>& tracks) {
    const auto target = targets.find(element.requiredText("node"));
    if (target == targets.end()) element.failOn("node");
    element.rejectUnreadAttributes();

    // A key at 0 with `at` and `opacity` and one at 1 with `opacity` alone give Position one key
    // and Opacity two. A property enters the map with its first key, so no track is made without
    // keys.
    std::map<Property, std::vector<Track::Key>> keys;
    float time = 0;
    for (LayoutElement& key : element.children()) {
        if (key.name() != "key") key.fail("a track holds only keys");
        // `earliest` is the time of the key before, or 0 for the first. Equal times pass; a key
        // without a time counts as 0 and so fails after a later one.
        const float earliest = std::exchange(time, key.number("time").value_or(0));
        if (time < earliest) key.fail("keys go forward in time, from 0");
        const Easing easing = readEasing(key);
        for (const auto& [property, value] : readValues(key, target->second.parentSize)) {
            keys[property].push_back({time, easing, value});
        }
        key.rejectUnreadAttributes();
    }
    // Track takes the node's present value as its value at rest, so the node must look as the
    // layout wants it by now.
    for (auto& [property, itsKeys] : keys) tracks.emplace_back(*target->second.node, property, std::move(itsKeys));
}

}  // namespace

Timeline readTimeline(LayoutElement& element, const TrackTargets& targets) {
    Timeline timeline;
    timeline.name = element.requiredText("name");
    timeline.next = element.text("next").value_or("");
    for (LayoutElement& track : element.children()) {
        if (track.name() != "track") track.fail("a timeline holds only tracks");
        readTracks(track, targets, timeline.tracks);
    }
    for (const Track& track : timeline.tracks) timeline.length = std::max(timeline.length, track.getLength());
    // The attribute wins over the longest track in both directions: tracks that end at 2 with a
    // length of 1.5 are cut short.
    timeline.length = element.number("length").value_or(timeline.length);
    if (timeline.length < 0) element.failOn("length");
    element.rejectUnreadAttributes();
    return timeline;
}

}  // namespace engine
