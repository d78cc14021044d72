/*
 * Plays a looping and a one-shot clip on one node and checks its height at chosen times, then
 * disables and enables the node.
 */
#include "engine/animation/animator.h"

#include "engine/engine_test.h"

namespace sous {
namespace {

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, LoopsItsDefaultStateAndHoldsTheEndOfAnother) {
  Node& node = Scene().AddChild("Lid");
  Node& steam = node.AddChild("Steam");
  auto& animator = node.Add<Animator>();
  animator.AddClip({.name = "Rattle",
                    .length = 1,
                    .loop = true,
                    .tracks = {{node, Animated::Y, {{0, 0}, {0.5f, 8}, {1, 0}}}}});
  animator.AddClip(
      {.name = "Lift",
       .length = 0.5f,
       .tracks = {{steam, Animated::Scale, {{0, 0}}}, {node, Animated::Y, {{0, 1}, {0.5f, 50}}}}});
  // A quarter into the second round lies halfway from 0 to 8, hence 4.
  Wait(1.25f);
  EXPECT_THAT(node.LocalPosition(), IsNear(0, 4));

  animator.Play("Lift");
  EXPECT_THAT(node.LocalPosition(), IsNear(0, 1));
  // The clip also has a track on this node, and must play on without it.
  steam.Destroy();
  Wait(animator.ClipLength("Lift") + 1);
  EXPECT_THAT(node.LocalPosition(), IsNear(0, 50));

  // Enabling starts the default state from its beginning, not from where it was left.
  node.SetActive(false).SetActive(true);
  EXPECT_EQ(animator.CurrentState(), "Rattle");
  EXPECT_THAT(node.LocalPosition(), IsNear(0, 0));
  EXPECT_THROW(animator.Play("Fly"), std::invalid_argument);
}

}  // namespace
}  // namespace sous
