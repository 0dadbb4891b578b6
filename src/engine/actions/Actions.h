#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <vector>

/// The stock actions. Each function returns a new action in the autorelease pool; times are in seconds.
///
///     node->runAction(sequence({delay(1), fadeOut(0.3f), call([this] { close(); })}));
namespace engine::actions {

ActionInterval* moveTo(float duration, Point position);
ActionInterval* moveBy(float duration, Point distance);
ActionInterval* scaleTo(float duration, float scale);
ActionInterval* scaleTo(float duration, float scaleX, float scaleY);
/// Turns the shorter way round.
ActionInterval* rotateTo(float duration, float degrees);
ActionInterval* rotateBy(float duration, float degrees);
ActionInterval* fadeTo(float duration, uint8_t opacity);
/// From transparent to opaque, whatever the node was.
ActionInterval* fadeIn(float duration);
/// From opaque to transparent, whatever the node was.
ActionInterval* fadeOut(float duration);

/// Calls `show` every frame with the progress, from 0 to 1.
ActionInterval* tween(float duration, std::function<void(float)> show);
ActionInterval* delay(float duration);
/// Takes no time. The function may stop the action and remove or release the node.
ActionInterval* call(std::function<void()> function);
/// The same, for a function that wants the node the action runs on.
ActionInterval* callWithNode(std::function<void(Node&)> function);

/// One after the other. A long frame skips none of them. Null entries are left out, here and in spawn().
ActionInterval* sequence(const std::vector<ActionInterval*>& steps);
/// All at once, for as long as the longest takes.
ActionInterval* spawn(const std::vector<ActionInterval*>& parts);

/// These three give null for a null action.
ActionInterval* repeat(ActionInterval* action, unsigned times);
Action* repeatForever(ActionInterval* action);
ActionInterval* eased(Easing easing, ActionInterval* action);

}  // namespace engine::actions
