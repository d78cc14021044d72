#pragma once

#include <functional>

#include "engine/draw/fadeable.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

/// The usual tweens. Those that move, turn or scale have the node as their target.
namespace sous::tween {

/// Counts a number and hands each value to `set`, for as long as `target` lives.
Tween Value(Ref<const Tracked> target, float from, float to, float duration,
            std::function<void(float)> set);

/// In world units.
Tween Move(const NodeRef& node, Vec2 to, float duration);
Tween MoveY(const NodeRef& node, float to, float duration);
Tween LocalMove(const NodeRef& node, Vec2 to, float duration);
Tween LocalMoveX(const NodeRef& node, float to, float duration);
Tween LocalMoveY(const NodeRef& node, float to, float duration);
Tween AnchoredMove(const NodeRef& node, Vec2 to, float duration);
Tween AnchoredMoveX(const NodeRef& node, float to, float duration);
Tween Scale(const NodeRef& node, Vec2 to, float duration);
Tween Scale(const NodeRef& node, float to, float duration);
Tween Rotate(const NodeRef& node, float toDegrees, float duration);
Tween Fade(const Ref<Fadeable>& target, float to, float duration);

/// Swells by `punch` and springs back to the scale it had. `vibrato` is the number of swings and
/// `elasticity`, from 0 to 1, how far each goes past the original scale.
Tween PunchScale(const NodeRef& node, Vec2 punch, float duration, int vibrato, float elasticity);

/// Swings `vibrato` times by up to `strength`, each time turned by up to `randomness` degrees and
/// less far than before, and ends where it began.
Tween ShakePosition(const NodeRef& node, Vec2 strength, float duration, int vibrato,
                    float randomness);

/// Kills every tween of one target.
void Kill(const Tracked& target);
/// Kills the tweens of the node, of all below it and of their components.
void KillSubtree(Node& node);

}  // namespace sous::tween
