/*
 * Runs small coroutines under a clock that moves only when a test asks for frames, and reads from
 * the journal when and in what order they went on. The helpers are tasks that note a line after a
 * wait, note how another task ended, or fail after a delay. Nesting them shows how results,
 * failures and cancellation travel from a task to its awaiter.
 */
#include <stdexcept>

#include "engine/core/game_time.h"
#include "engine/engine_test.h"

namespace sous {
namespace {

using TaskTest = EngineTest;

// A coroutine's parameters must stay valid across its waits. Views, pointers and string references
// could dangle by then, so they are refused, while a Node reference is accepted.
static_assert(detail::SurvivesWaits<std::string> && detail::SurvivesWaits<const Node&>);
static_assert(!detail::SurvivesWaits<const std::string&> && !detail::SurvivesWaits<Node*> &&
              !detail::SurvivesWaits<std::string_view> && !detail::SurvivesWaits<std::span<int>>);

template <class Kind, class... Args>
Task<> NoteAfter(Journal journal, std::string line, Args... args) {
  co_await Kind(args...);
  journal.Note(line);
}

// Rethrows a cancellation, so that an outer NoteOutcome sees it too, but ends normally after a
// failure.
Task<> NoteOutcome(Journal journal, Task<> task) {
  try {
    co_await task;
    journal.Note("done");
  } catch (const std::exception& error) {
    journal.Note(std::string("caught:") + error.what());
  } catch (const Cancelled&) {
    journal.Note("cancelled");
    throw;
  }
}

Task<> FailAfter(float seconds, std::string text) {
  co_await Seconds(seconds);
  throw std::runtime_error(text);
}

template <class... Tasks>
Task<> All(Tasks... tasks) {
  // The fold moves the tasks in from left to right; without arguments the list stays empty.
  std::vector<Task<>> list;
  (list.push_back(std::move(tasks)), ...);
  return WhenAll(std::move(list));
}

Task<int> Depth(int levels) {
  // Depth(2) returns 1 + (1 + 0) = 2. Only the innermost call waits, so one frame has to finish
  // the whole chain.
  if (levels > 0) co_return 1 + co_await Depth(levels - 1);
  co_await NextFrame();
  co_return 0;
}

Task<> NoteDepth(Journal journal) {
  journal.Note("began");
  journal.Note(std::to_string(co_await Depth(200)));
}

TEST_F(TaskTest, RunsAtOnceAndAChainOfAwaitersEndsWithinOneFrame) {
  LaunchInApp(NoteDepth(journal));
  EXPECT_EQ(journal.Take(), "began");
  Frames();
  EXPECT_EQ(journal.Take(), "200");
}

TEST_F(TaskTest, TimedWaitsLastWholeFramesOfScaledTime) {
  // A frame lasts 1/60 s: 0.1 s takes 6 frames, 0.11 s is 6.6 and rounds up to 7, and 1 s at
  // double speed takes 30. Zero and negative times still wait one frame.
  const struct {
    float seconds;
    float scale;
    int frames;
  } cases[] = {{0, 1, 1}, {-1, 1, 1}, {0.1f, 1, 6}, {0.11f, 1, 7}, {5, 1, 300}, {1, 2, 30}};
  for (const auto& [seconds, scale, frames] : cases) {
    Time().scale = scale;
    const TaskHandle task = LaunchInApp(NoteAfter<Seconds>(journal, "", seconds));
    Frames(frames - 1);
    EXPECT_TRUE(task.IsRunning()) << seconds;
    Frames();
    EXPECT_FALSE(task.IsRunning()) << seconds;
  }
}

TEST_F(TaskTest, ConditionsAreTestedAtOnceAndWaitsEndOldestFirst) {
  bool open = false;
  LaunchInApp(NoteAfter<Until>(journal, "first", [&] { return open; }));
  LaunchInApp(NoteAfter<Until>(journal, "at-once", [] { return true; }));
  EXPECT_EQ(journal.Take(), "at-once");
  Frames(3);
  LaunchInApp(NoteAfter<NextFrame>(journal, "second"));
  open = true;
  Frames();
  EXPECT_EQ(journal.Take(), "first second");
}

TEST_F(TaskTest, ADroppedOrStoppedTaskNeverResumes) {
  static_cast<void>(NoteAfter<NextFrame>(journal, "dropped"));
  LaunchInApp(NoteAfter<EndOfFrame>(journal, "stopped")).Stop();
  Frames(2);
  EXPECT_EQ(journal.Take(), "");
}

TEST_F(TaskTest, CancellationUnwindsEveryAwaiterSilentlyAndTokensOutliveTheirSource) {
  CancellationSource source;
  const CancellationToken token = source.Token();
  LaunchInApp(
      NoteOutcome(journal, NoteOutcome(journal, NoteAfter<Seconds>(journal, "", 9, token))));
  // The innermost wait throws and both awaiters note it on the way out. Replacing a source, unlike
  // cancelling it, does not end the tasks that hold its tokens, so "fresh" still arrives.
  source.Cancel();
  source = {};
  LaunchInApp(NoteAfter<Seconds>(journal, "fresh", 0, source.Token()));
  source = {};
  Frames();
  EXPECT_EQ(journal.Take(), "cancelled cancelled fresh");

  // The token of the replaced source is still cancelled, and that beats a condition that is
  // already true.
  LaunchInApp(NoteOutcome(journal, NoteAfter<Until>(journal, "", [] { return true; }, token)));
  EXPECT_EQ(journal.Take(), "cancelled");
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(TaskTest, AFailureGoesToTheAwaiterOrElseToTheLog) {
  Ref<Node> watched = Scene().AddChild("Watched");
  LaunchInApp(NoteOutcome(journal, FailAfter(0, "awaited")));
  LaunchInApp(FailAfter(0, "detached"));
  // The condition holds a handle that is empty after Destroy, so testing it throws. The task ends
  // with that error in the log and never notes "resumed".
  LaunchInApp(NoteAfter<Until>(journal, "resumed", [watched] { return !watched->IsActive(); }));
  watched->Destroy();
  Frames();
  EXPECT_EQ(journal.Take(), "caught:awaited");
  ExpectException("detached");
  ExpectException("Empty handle");
}

TEST_F(TaskTest, WhenAllWaitsForTheSlowestAndLosesNoFailure) {
  LaunchInApp(NoteOutcome(journal, All()));
  // The failure at 0.1 s reaches the awaiter only after the slowest task ends at 1 s. An awaiter
  // can catch just one exception, so the second goes to the log.
  LaunchInApp(NoteOutcome(journal, All(FailAfter(0.1f, "first"), FailAfter(0.2f, "second"),
                                       NoteAfter<Seconds>(journal, "slow", 1),
                                       NoteAfter<Seconds>(journal, "quick", 0.5f))));
  Wait(1);
  EXPECT_EQ(journal.Take(), "done quick slow caught:first");
  ExpectException("second");
}

}  // namespace
}  // namespace sous
