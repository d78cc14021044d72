/*
 * Gives a node a clip that scales it from 0 past its full size and back to 1.
 */
#include "game/ui/kit/pop_in.h"

#include "engine/animation/animator.h"

namespace sous {
namespace {

constexpr float kPeakTime = 0.14f;
constexpr float kPeakScale = 1.12f;
constexpr float kPopTime = 0.26f;

}  // namespace

void PopInWhenShown(Node& node, float delay) {
  // Without a delay the keys are 0 at 0 s, 1.12 at 0.14 s and 1 at 0.26 s; a delay moves all
  // three.
  const Curve pop{{delay, 0}, {delay + kPeakTime, kPeakScale}, {delay + kPopTime, 1}};
  node.Add<Animator>().AddClip(
      {.name = "PopIn", .length = delay + kPopTime, .tracks = {{node, Animated::Scale, pop}}});
}

}  // namespace sous
