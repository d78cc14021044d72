/*
 * Checks the frame loop: the order of its steps, how much time a frame may count, suspension, the
 * run to an end while something is busy, failures, and repeatable random numbers. Most tests let
 * probes, tasks and tweens write into one journal and compare the resulting line, so the order of
 * the words is the order of the calls.
 */
#include <memory>

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/draw/box_collider.h"
#include "engine/draw/sprite.h"
#include "engine/engine_test.h"
#include "engine/tween/tweens.h"

namespace sous {
namespace {

using FrameTest = EngineTest;

Task<> NoteWaitsOfOneFrame(Journal journal) {
  co_await NextFrame();
  journal.Note("task");
  co_await EndOfFrame();
  journal.Note("end");
  // The end of the present frame has been reached, so this waits for the end of the next one.
  co_await EndOfFrame();
  journal.Note("next-end");
}

TEST_F(FrameTest, RunsItsStepsInOrder) {
  Probe& probe = AddProbe(Scene(), "a");
  probe.GetNode().Add<BoxCollider>();
  // These three hooks are noted only when listed, even with nothing to do.
  probe.on = {{"update", {}}, {"late", {}}, {"layout", {}}};
  LaunchInApp(NoteWaitsOfOneFrame(journal));
  tween::Scale(probe, 2, 0).OnComplete(journal.Noting("tween"));
  // The change of scene waits until the frame's end, so the probe still gets all its hooks. The
  // task belongs to the app and survives it.
  World::Current().RequestScene(kSceneName);
  journal.Take();

  Down(ScreenPointOf(probe));
  EXPECT_EQ(journal.Take(),
            "a.press a.drag a.start a.update tween task a.late a.layout end a.disable a.destroy");
  Frames();
  EXPECT_EQ(journal.Take(), "next-end");
}

TEST_F(FrameTest, CountsALongStallAsATenthOfASecond) {
  GetApp().Frame(30);
  GetApp().Frame(-1);
  // The 30 seconds count as 0.1, and the negative step as nothing.
  EXPECT_NEAR(Time().elapsed, 0.1, 1e-6);
}

TEST_F(FrameTest, StandsStillUntilEverySuspensionIsOver) {
  AddProbe(Scene(), "a").RunAfter(0.1f, journal.Noting("later"));
  GetApp().leaving.Add(journal.Noting("leaving"));
  journal.Take();

  GetApp().Suspend();
  GetApp().Suspend();
  // Two suspensions need two resumes, so the second that follows passes without a start or a
  // timer.
  GetApp().Resume();
  Wait(1);
  EXPECT_EQ(journal.Take(), "leaving");
  EXPECT_TRUE(device.sound.IsSuspended());

  GetApp().Resume();
  Wait(0.1f);
  EXPECT_EQ(journal.Take(), "a.start later");
  EXPECT_FALSE(device.sound.IsSuspended());
}

TEST_F(FrameTest, AnEndRunsOnUnheardAndDeafWhileBusyButNotForEver) {
  Probe& probe = AddProbe(Scene(), "a");
  probe.GetNode().Add<BoxCollider>();
  // Shared, because the callbacks live in the app and may outlast this body.
  auto working = std::make_shared<bool>(true);
  probe.RunAfter(0.5f, Action::Unowned([working] { *working = false; }));
  GetApp().busy.Add({&probe, [working](bool& busy) { busy = busy || *working; }});
  GetApp().Suspend();
  Frames();
  journal.Take();

  device.input.Push({InputEvent::Kind::Down, 0, ScreenPointOf(probe)});
  // Runs frames while a listener reports work, here until the timer clears the flag at 0.5 s.
  GetApp().Finish(kFrameSeconds);
  EXPECT_NEAR(Time().elapsed, 0.5, kFrameSeconds) << "a minimised window stops nothing";
  EXPECT_EQ(journal.Take(), "a.start") << "and the last touches reach nothing";
  EXPECT_TRUE(device.sound.IsSuspended());

  const Callback<bool&> forEver{&probe, [](bool& busy) { busy = true; }};
  GetApp().busy.Add(forEver);
  GetApp().Finish(1);
  // A listener that is busy for ever is cut off after the longest finish.
  EXPECT_NEAR(Time().elapsed, 0.5 + App::kLongestFinish, App::kLongestFrame);
  Time().scale = 0;
  const auto framesBefore = Time().frame;
  GetApp().Finish(1);
  // With a scale of 0 the elapsed time does not move, so the limit has to be counted in frames of
  // the longest length.
  EXPECT_NEAR(static_cast<float>(Time().frame - framesBefore) * App::kLongestFrame,
              App::kLongestFinish, App::kLongestFrame)
      << "nor while game time stands still";
  GetApp().busy.Remove(forEver);
}

TEST_F(FrameTest, GoesOnAfterAFailingHookButNotAfterAMissingAsset) {
  Probe& faulty = AddProbe(Scene(), "faulty");
  faulty.on["update"] = [] { Ref<Node>()->Destroy(); };
  AddProbe(Scene(), "sound").on["update"] = {};
  Frames();
  // An ordinary exception ends only the hook that threw it; the next probe is still updated.
  EXPECT_THAT(journal.Take(), testing::EndsWith("faulty.update sound.update"));
  ExpectException("Empty handle");

  faulty.on["update"] = [] { static_cast<void>(Sprite("no/such")); };
  // A fatal error, by contrast, leaves the frame and reaches the caller.
  EXPECT_THAT([&] { Frames(); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("no/such")));
}

TEST_F(FrameTest, TheRulesDrawTheSameNumbersForASeedWhateverTheLooksDraw) {
  const auto draw = [&](std::uint64_t seed, int sparkles) {
    device.entropy.Seed(seed);
    Restart();
    // Cosmetic draws come from a generator of their own, so five of them must not shift the shared
    // sequence.
    for (int i = 0; i < sparkles; ++i) Random::Cosmetic().Range(0.0f, 1.0f);
    return Random::Shared().Range(0, 1'000'000);
  };
  EXPECT_EQ(draw(7, 0), draw(7, 5));
  EXPECT_NE(draw(7, 0), draw(8, 0));
}

}  // namespace
}  // namespace sous
