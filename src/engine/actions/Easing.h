#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How a change is spread over its time.
enum class Easing { Linear, In, Out, InOut, SineIn, SineOut, SineInOut, BackIn, BackOut, ElasticOut, BounceOut };

/// Maps 0 to 0 and 1 to 1. The back and elastic curves overshoot on the way.
float ease(Easing easing, float t);

/// The easing of a name as files write it: "linear", "in", "sineInOut", "backOut" and so on.
std::optional<Easing> easingNamed(std::string_view name);

}  // namespace engine
