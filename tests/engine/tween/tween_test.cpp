/*
 * Moves one node with tweens and samples it every quarter of a second, so that an expected path is
 * a list of x values that can be worked out by hand. The slides are linear for that reason.
 * Callbacks and awaiters write to the journal, which tells a tween that completed from one that
 * was killed or cancelled. Sequences are then checked by the same means, as they are tweens built
 * from other tweens.
 */
#include <stdexcept>

#include "engine/core/game_time.h"
#include "engine/engine_test.h"
#include "engine/tween/tweens.h"

namespace sous {
namespace {

class TweenTest : public EngineTest {
 public:
  Tween SlideTo(float x, float duration) {
    return tween::LocalMoveX(node, x, duration).SetEase(Ease::Linear);
  }

  /// Checks the node's x after each further quarter of a second.
  void ExpectPath(const std::vector<float>& expected) {
    std::vector<float> path(expected.size());
    for (float& x : path) {
      Wait(0.25f);
      x = node.LocalPosition().x;
    }
    EXPECT_THAT(path, testing::Pointwise(testing::FloatNear(0.01f), expected));
  }

  Node& node = Scene().AddChild("Moved");
};

// Takes a killed tween for a normal end; only cancellation arrives as an exception.
Task<> AwaitTween(Tween tween, Journal journal) {
  try {
    co_await tween;
    journal.Note("resumed");
  } catch (const Cancelled&) {
    journal.Note("cancelled");
  }
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndLeavesTheOtherAxisAlone) {
  SlideTo(20, 1).SetDelay(0.5f).OnComplete(journal.Noting("done"));
  tween::LocalMoveY(node, 7, 1);
  ExpectPath({0});
  // The node is moved during the delay, and the slide goes from 12 to 20, not from 0. The reset of
  // y does no harm, since the other tween still ends on 7.
  node.SetLocalPosition({12, 0});
  ExpectPath({12, 14, 16, 18, 20, 20});
  EXPECT_EQ(node.LocalPosition(), Vec2(20, 7));
  EXPECT_EQ(journal.Take(), "done");
}

TEST_F(TweenTest, OneOfNoLengthCompletesAndOnlyAnUnscaledOneRunsInStoppedTime) {
  Time().scale = 0;
  tween::Scale(node, 3, 0).OnComplete(journal.Noting("instant"));
  tween::Rotate(node, 90, 0.1f).OnComplete(journal.Noting("scaled"));
  SlideTo(4, 0.5f).IgnoreTimeScale();
  ExpectPath({2, 4});
  EXPECT_EQ(node.LocalScale(), Vec2(3));
  EXPECT_EQ(journal.Take(), "instant");
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
  SlideTo(4, 0.4f).SetLoops(2);
  // At 0.5 s the second lap is 0.1 s old: a quarter of the way from 0 to 4, which is 1.
  ExpectPath({2.5f, 1, 3.5f, 4});
  SlideTo(8, 0.5f).SetLoops(2, Tween::Loop::Yoyo);
  // The second lap runs backwards, so the tween ends at 4, where it began.
  ExpectPath({6, 8, 6, 4, 4});
}

TEST_F(TweenTest, MayBeKilledLoseItsTargetOrFailInItsOwnLastStep) {
  Tween running;
  // A tween of length 0 calls its setter in its last step, so these endings strike just before
  // completion. In each case the awaiter resumes and "completed" is never noted.
  const std::function<void(Node&)> endings[] = {
      [&](Node& /*target*/) { running.Kill(); }, &Node::Destroy,
      [](Node& /*target*/) { throw std::runtime_error("step"); }};
  for (const auto& end : endings) {
    Node& target = Scene().AddChild("Target");
    running = tween::Value(target, 0, 1, 0, [&](float) { end(target); });
    LaunchInApp(AwaitTween(running.OnComplete(journal.Noting("completed")), journal));
    Frames(2);
    EXPECT_EQ(journal.Take(), "resumed");
  }
  ExpectException("step");
}

TEST_F(TweenTest, KillingResumesTheAwaiterButCancellationWins) {
  CancellationSource source;
  LaunchInApp(AwaitTween(SlideTo(4, 1), journal));
  LaunchInApp(AwaitTween(tween::Scale(node, 2, 1).CancelWith(source.Token()), journal));
  ExpectPath({1});
  tween::KillSubtree(Scene());
  // The kill has already ended both tweens, but their awaiters have not resumed yet, so the
  // cancellation still reaches the second one.
  source.Cancel();
  ExpectPath({1});
  EXPECT_EQ(journal.Take(), "resumed cancelled");
}

TEST_F(TweenTest, ShakesAndPunchesEndOnTheOriginalValueEvenWhenTheyOverlap) {
  node.SetLocalPosition({3, 4}).SetLocalScale(0.7f);
  for (int overlapping = 0; overlapping < 3; ++overlapping) {
    // A new pair starts every 0.2 s and lasts 0.5 s, so it begins while the node is still
    // displaced. Taking that displaced value as the original would leave the node off its place at
    // the end.
    tween::PunchScale(node, Vec2(0.5f), 0.5f, 1, 1);
    tween::ShakePosition(node, Vec2(1), 0.5f, 10, 90);
    Wait(0.2f);
    EXPECT_GT(node.LocalScale().x, 0.7f);
    EXPECT_NE(node.LocalPosition(), Vec2(3, 4));
  }
  Wait(0.5f);
  EXPECT_EQ(node.LocalScale(), Vec2(0.7f));
  EXPECT_EQ(node.LocalPosition(), Vec2(3, 4));
}

TEST_F(TweenTest, ASequenceChainsItsPartsAndTakesThemAlongWhenKilled) {
  const Tween sequence = Sequence(node)
                             .Append(SlideTo(4, 0.5f).OnComplete(journal.Noting("part")))
                             .Join(tween::Scale(node, 2, 0.75f))
                             .AppendInterval(0.25f)
                             .Append(SlideTo(0, 1))
                             .OnComplete(journal.Noting("all"));
  // The joined scale outlasts the slide, so the interval runs from 0.75 to 1 s. The way back
  // starts there and has reached 2 at 1.5 s.
  ExpectPath({2, 4, 4, 4, 3, 2});
  sequence.Kill();
  ExpectPath({2, 2, 2});
  EXPECT_EQ(node.LocalScale(), Vec2(2));
  EXPECT_EQ(journal.Take(), "part");
}

TEST_F(TweenTest, ASequenceSkipsNoPartInALongFrame) {
  Sequence(node)
      .Append(SlideTo(1, 0.01f).OnComplete(journal.Noting("first")))
      .Append(SlideTo(2, 0).OnComplete(journal.Noting("second")))
      .OnComplete(journal.Noting("all"));
  // One frame of 0.1 s covers both parts and the end of the sequence, and the callbacks still come
  // in order.
  GetApp().Frame(0.1f);
  EXPECT_EQ(journal.Take(), "first second all");
  EXPECT_EQ(node.LocalPosition().x, 2);
}

TEST_F(TweenTest, ASequenceLoops) {
  const auto thereAndFurther = [&] {
    // The slides start from wherever the node is, so it has to be put back to 0 before a new
    // sequence.
    node.SetLocalPosition({});
    return Sequence(node)
        .Append(SlideTo(4, 0.4f))
        .Append(SlideTo(44, 0.4f).OnComplete(journal.Noting("lap")));
  };
  thereAndFurther().SetLoops(2);
  // A lap lasts 0.8 s. At 0.5 s the second slide is a quarter done, 4 + 40 / 4 = 14; at 1 s the
  // next lap is 0.2 s old, at 2.
  ExpectPath({2.5f, 14, 39, 2, 9, 34, 44});
  EXPECT_EQ(journal.Take(), "lap lap");
  thereAndFurther().SetLoops(Tween::kForever, Tween::Loop::Yoyo);
  // At 1 s the way back is 0.2 s old, which is the place of 0.6 s: 4 + 40 / 2 = 24.
  ExpectPath({2.5f, 14, 39, 24, 3.5f, 1, 1.5f, 4, 29});
}

}  // namespace
}  // namespace sous
