/*
 * Builds tweens out of two nested closures: the outer one runs when the tween begins and reads the
 * start value, the inner one runs for each progress and writes the blended value. Pairs of numbers
 * on a node go through To, which takes a Property and a mask of axes. Punches and shakes go
 * through Through, which follows a list of offsets and notes the value at rest in a list shared by
 * the whole app, so that overlapping ones agree on where to return.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/tween/tween_runner.h"

namespace sous::tween {
namespace {

/// One of a node's pairs of numbers.
struct Property {
  // Also serves as the property's identity when ValueAtRest compares excursions.
  Vec2 (Node::*get)() const;
  Node& (Node::*set)(Vec2);
};

constexpr Property kPosition{&Node::Position, &Node::SetPosition};
constexpr Property kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property kScale{&Node::LocalScale, &Node::SetLocalScale};

constexpr glm::bvec2 kBothAxes{true, true};
constexpr glm::bvec2 kOnlyX{true, false};
constexpr glm::bvec2 kOnlyY{false, true};

Tween To(const Ref<Node>& node, Property property, Vec2 to, glm::bvec2 axes, float duration) {
  return {node, duration, [=] {
            return [=, from = (*node.*property.get)()](float progress) {
              // An axis outside the mask is written back as it is at this step, not as it was at
              // the start, so tweens of x and y can run on one node together.
              const Vec2 value = glm::mix(from, to, progress);
              (*node.*property.set)(glm::mix((*node.*property.get)(), value, axes));
            };
          }};
}

/// A punch or a shake.
struct Excursion {
  Ref<Node> node;
  Property property;
  Tween tween;
  /// The value that it will come back to, for as long as it is away from it.
  std::shared_ptr<std::optional<Vec2>> awayFrom;
};

std::vector<Excursion>& Excursions() {
  auto& excursions = AppState<std::vector<Excursion>>();
  // Finished entries are dropped on each access, which keeps the list from growing.
  std::erase_if(excursions, [](const Excursion& each) { return !each.tween.IsActive(); });
  return excursions;
}

/// Leaves out what an excursion has added, or overlapping ones would never bring the node back.
Vec2 ValueAtRest(const Ref<Node>& node, Property property) {
  // An excursion that has not begun, or has come back, holds no value and is passed over. One that
  // begins while another is away takes over that one's origin, so both end at the same value.
  for (const Excursion& each : Excursions()) {
    if (each.node == node && each.property.get == property.get && *each.awayFrom) {
      return **each.awayFrom;
    }
  }
  return (*node.*property.get)();
}

/// Visits the offsets from the value at rest at an even pace, then returns to that value.
Tween Through(const Ref<Node>& node, Property property, std::vector<Vec2> offsets, float duration) {
  // The path starts and ends at rest. Offsets 0.2 and -0.1 become the points 0, 0.2, -0.1, 0 with
  // three legs; progress 0.5 is 1.5 along, halfway through the second leg, which gives 0.05.
  offsets.insert(offsets.begin(), Vec2(0));
  offsets.emplace_back(0);
  const auto awayFrom = std::make_shared<std::optional<Vec2>>();
  Tween tween(node, duration, [=] {
    return [=, origin = ValueAtRest(node, property)](float progress) {
      const auto legs = static_cast<float>(offsets.size() - 1);
      const float along = std::clamp(progress, 0.0f, 1.0f) * legs;
      // At progress 1 the floor equals the number of legs, and the next index would run past the
      // end; the last leg is kept instead and is blended fully.
      const float leg = std::min(std::floor(along), legs - 1);
      const auto index = static_cast<std::size_t>(leg);
      (*node.*property.set)(origin + glm::mix(offsets[index], offsets[index + 1], along - leg));
      *awayFrom = along < legs ? std::optional(origin) : std::nullopt;
    };
  });
  // The entry shares awayFrom with the step, which fills it at the first progress and empties it
  // at the last.
  Excursions().push_back({node, property, tween, awayFrom});
  return tween;
}

/// From 1 for the first of `count` swings down towards 0.
float Decay(int swing, int count) {
  // For a count of 4 the factors are 1, 0.75, 0.5 and 0.25.
  return 1 - static_cast<float>(swing) / static_cast<float>(count);
}

}  // namespace

Tween Value(Ref<const Tracked> target, float from, float to, float duration,
            std::function<void(float)> set) {
  // Here the start is fixed by the caller, not read when the tween begins.
  return {std::move(target), duration, [from, to, set = std::move(set)] {
            return [=](float progress) { set(std::lerp(from, to, progress)); };
          }};
}

Tween Move(const NodeRef& node, Vec2 to, float duration) {
  return To(node, kPosition, to, kBothAxes, duration);
}

Tween MoveY(const NodeRef& node, float to, float duration) {
  // The number fills both axes, and the mask discards its x.
  return To(node, kPosition, Vec2(to), kOnlyY, duration);
}

Tween LocalMove(const NodeRef& node, Vec2 to, float duration) {
  return To(node, kLocalPosition, to, kBothAxes, duration);
}

Tween LocalMoveX(const NodeRef& node, float to, float duration) {
  return To(node, kLocalPosition, Vec2(to), kOnlyX, duration);
}

Tween LocalMoveY(const NodeRef& node, float to, float duration) {
  return To(node, kLocalPosition, Vec2(to), kOnlyY, duration);
}

Tween AnchoredMove(const NodeRef& node, Vec2 to, float duration) {
  return To(node, kAnchoredPosition, to, kBothAxes, duration);
}

Tween AnchoredMoveX(const NodeRef& node, float to, float duration) {
  return To(node, kAnchoredPosition, Vec2(to), kOnlyX, duration);
}

Tween Scale(const NodeRef& node, Vec2 to, float duration) {
  return To(node, kScale, to, kBothAxes, duration);
}

Tween Scale(const NodeRef& node, float to, float duration) {
  return Scale(node, Vec2(to), duration);
}

Tween Rotate(const NodeRef& node, float toDegrees, float duration) {
  return {node, duration, [=] {
            // A plain blend of the numbers, not the shortest way round: from 350 to 10 it turns
            // back through 340 degrees.
            return [=, from = node->Rotation()](float progress) {
              node->SetRotation(std::lerp(from, toDegrees, progress));
            };
          }};
}

Tween Fade(const Ref<Fadeable>& target, float to, float duration) {
  return {target, duration, [=] {
            return [=, from = target->Alpha()](float progress) {
              target->SetAlpha(std::lerp(from, to, progress));
            };
          }};
}

Tween PunchScale(const NodeRef& node, Vec2 punch, float duration, int vibrato, float elasticity) {
  std::vector<Vec2> offsets;
  for (int swing = 0; swing < vibrato; ++swing) {
    // Odd swings go the other way, scaled by elasticity. A punch of 0.2 with 4 swings and
    // elasticity 0.5 gives 0.2, -0.075, 0.1 and -0.025.
    offsets.push_back(punch * Decay(swing, vibrato) * (swing % 2 == 0 ? 1 : -elasticity));
  }
  return Through(node, kScale, std::move(offsets), duration);
}

Tween ShakePosition(const NodeRef& node, Vec2 strength, float duration, int vibrato,
                    float randomness) {
  std::vector<Vec2> offsets;
  for (int swing = 0; swing < vibrato; ++swing) {
    // Odd swings point to the opposite side. The angles are drawn when the tween is made, so each
    // loop repeats the same path.
    const float turn =
        (swing % 2 == 0 ? 0.0f : 180.0f) + Random::Cosmetic().Range(-randomness, randomness);
    offsets.push_back(Apply(MakeTransform({}, turn), strength * Decay(swing, vibrato)));
  }
  return Through(node, kLocalPosition, std::move(offsets), duration);
}

void Kill(const Tracked& target) { TweenRunner::Current().KillTweensOf(target); }

void KillSubtree(Node& node) {
  for (const Ref<Node>& part : node.Subtree()) {
    Kill(*part);
    // Tweens are matched by their exact target, and some, such as a button's fade, have a
    // component as target and not its node.
    for (const Ref<Component>& component : part->Components()) Kill(*component);
  }
}

}  // namespace sous::tween
