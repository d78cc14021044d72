/*
 * Exercises actions, signals and the countdown timer where listeners change things during a call:
 * they destroy an owner, replace the listeners, throw, or overwrite the action that is running.
 */
#include <stdexcept>

#include "engine/core/countdown_timer.h"
#include "engine/engine_test.h"

namespace sous {
namespace {

using CallbackTest = EngineTest;

TEST_F(CallbackTest, IsDroppedWithItsOwnerEvenInTheMiddleOfADispatch) {
  Node& owner = Scene().AddChild("Owner");
  const Action owned{&owner, [&] { journal.Note("owned"); }};
  Signal<> signal;
  // This listener runs first and destroys the owner of both, so the second must be skipped
  // although the dispatch has begun.
  signal.Add({&owner, &Node::Destroy});
  signal.Add(owned);
  signal.Invoke();
  EXPECT_EQ(journal.Take(), "");
  EXPECT_FALSE(owned);
  EXPECT_TRUE(signal.IsEmpty());
}

TEST_F(CallbackTest, ChangesAndFailuresDoNotDisturbADispatch) {
  Signal<> signal;
  const Action twice = journal.Noting("twice");
  signal.Add(Action::Unowned([&] {
    signal.Set(journal.Noting("new"));
    throw std::runtime_error("listener");
  }));
  signal.Add(twice);
  signal.Add(journal.Noting("once"));
  signal.Add(twice);
  // Of two equal listeners the later one goes, which is why "twice" still comes before "once".
  signal.Remove(twice);

  signal.Invoke();
  EXPECT_EQ(journal.Take(), "twice once");
  ExpectException("listener");
  signal.Invoke();
  EXPECT_EQ(journal.Take(), "new");
}

TEST_F(CallbackTest, AOneShotMaySetItsSuccessor) {
  Action next;
  next = Action::Unowned([&, line = std::string("first, and too long to lie inline")] {
    next = journal.Noting("/ second");
    journal.Note(line);
  });
  // The first action overwrites itself and then still reads its captured text, so its captures
  // must outlive the assignment. The third run finds nothing left to call.
  for (int i = 0; i < 3; ++i) next.RunOnce();
  EXPECT_EQ(journal.Take(), "first, and too long to lie inline / second");
}

TEST_F(CallbackTest, ACountdownFiresOnceAndOnlyForTimeItRan) {
  CountdownTimer timer(1);
  timer.onStop.Add(journal.Noting("stop"));
  timer.Start();
  timer.Restart(4);
  timer.Tick(1);
  timer.Pause();
  timer.Tick(9);
  // Only the one second before the pause counts against the four: 3 / 4.
  EXPECT_FLOAT_EQ(timer.FractionLeft(), 0.75f);
  EXPECT_EQ(journal.Take(), "");

  timer.Resume();
  timer.Tick(9);
  timer.Tick(9);
  timer.Stop();
  EXPECT_EQ(timer.FractionLeft(), 0);
  EXPECT_EQ(journal.Take(), "stop");
}

}  // namespace
}  // namespace sous
