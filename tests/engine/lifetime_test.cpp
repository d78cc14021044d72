/*
 * Checks who ends tasks, routines and tweens, and in what order, when nodes, scenes or the whole
 * app go away. The small coroutines note when they resume and when their frame is destroyed, so
 * the journal shows whether a task ran on or was cut short. Busy and its test add a random stress
 * run, in which every kind of wait is under way while nodes are destroyed, hidden and moved.
 */
#include "engine/core/random.h"
#include "engine/core/scope_exit.h"
#include "engine/engine_test.h"
#include "engine/tween/tweens.h"

namespace sous {
namespace {

using LifetimeTest = EngineTest;

/// Waits for long, in a frame that says when it is destroyed.
Task<> Linger(Journal journal, std::string name) {
  // Runs both when the task finishes and when it is dropped while waiting. It may refer to the
  // parameters, since they outlive the locals of a coroutine.
  const ScopeExit guard([&] { journal.Note(name + ".unwound"); });
  co_await Seconds(1);
  journal.Note(name + ".resumed");
}

// The node is not used in the body; taking it by reference is enough to tie the task to its life.
Task<> LingerWith(Node& /*node*/, Journal journal) { co_await Linger(journal, "inner"); }

Task<> Watch(Task<> task, Journal journal) {
  try {
    co_await task;
    journal.Note("done");
  } catch (const Cancelled&) {
    // Reached when the awaited task was destroyed before it could finish.
    journal.Note("cancelled");
  }
}

/// Keeps every kind of wait and tween going, each touching its own memory and a neighbour's.
class Busy : public Component {
 public:
  explicit Busy(Ref<Busy> neighbour) : neighbour(std::move(neighbour)) {}

  /// Runs after each wait.
  Action mischief;

 private:
  void OnEnable() override {
    // Each kind repeats side by side, and two of them also run as a routine and as a task of the
    // app.
    for (int kind = 0; kind < kKinds; ++kind) Launch(Repeat(kind));
    StartRoutine(Repeat(0));
    LaunchInApp(Repeat(1));
  }

  Task<> Repeat(int kind) {
    // Unwinding touches the component, so its tasks must end while its members still exist.
    const ScopeExit guard([this] { Touch(); });
    while (true) {
      co_await WaitOnce(kind);
      mischief();
      Touch();
      // Some waits can be over at once, such as kind 5 without a neighbour; without this pause the
      // loop might never give the frame back.
      co_await NextFrame();
    }
  }

  Task<> WaitOnce(int kind) {
    if (kind == 0) co_await Seconds(0.05f);
    if (kind == 1) co_await EndOfFrame();
    // The mischief may destroy this very node, and Touch still uses it straight afterwards.
    if (kind == 2) co_await Until([this] { return mischief(), Touch() % 3 == 0; });
    if (kind == 3) co_await tween::Scale(neighbour, 2, 0.05f).OnComplete(mischief);
    if (kind == 4) co_await tween::Value(this, 0, 1, 0.05f, [this](float) { Touch(); });
    if (kind == 5 && neighbour) co_await neighbour->WaitOnce(0);
    if (kind == 6) {
      std::vector<Task<>> both;
      both.push_back(WaitOnce(0));
      both.push_back(WaitOnce(3));
      co_await WhenAll(std::move(both));
    }
    if (kind == 7) {
      co_await Sequence(this)
          .Append(tween::PunchScale(*this, Vec2(1), 0.03f, 2, 1).OnComplete(mischief))
          .Append(tween::Move(neighbour, Vec2(1), 0.03f));
    }
  }

  // Writes to its own memory and the neighbour's, so that any use after either has been freed
  // shows up.
  std::size_t Touch() {
    if (neighbour) neighbour->touches.push_back(1);
    touches.push_back(1);
    return touches.size() + GetNode().Name().size();
  }

  static constexpr int kKinds = 8;
  Ref<Busy> neighbour;
  std::vector<int> touches;
};

// The sanitizers judge this one, together with the fixture's watch on the log.
TEST_F(LifetimeTest, ScenesAndNodesMayDieAtAnyPointWithTasksAndTweensInFlight) {
  std::vector<Ref<Node>> nodes;
  const auto anyNode = [&] {
    return nodes[Random::Shared().Range(0, static_cast<int>(nodes.size()))];
  };
  const Action mischief = Action::Unowned([&] {
    const Ref<Node> node = anyNode();
    const Ref<Node> other = anyNode();
    // Earlier mischief may have destroyed either node, which leaves its handle empty.
    if (!node || !other) return;
    switch (Random::Shared().Range(0, 40)) {
      case 0: node->Destroy(); break;
      case 1: node->SetActive(!node->IsActive()); break;
      case 2: tween::KillSubtree(*node); break;
      // A node cannot go beneath its own descendant, so in that case it moves to the scene.
      case 3: node->SetParent(other->IsWithin(*node) ? Scene() : *other); break;
      default: break;
    }
  });

  for (int round = 0; round < 60; ++round) {
    Load([&](Node& scene) {
      nodes.clear();
      Ref<Busy> last;
      for (int i = 0; i < 8; ++i) {
        // Odd nodes become children of the one before, giving four pairs, while the neighbours
        // form one chain across all eight.
        Node& node = (i % 2 == 0 ? scene : last->GetNode()).AddChild("Busy");
        last = node.Add<Busy>(last);
        last->mischief = mischief;
        nodes.emplace_back(node);
      }
    });
    // From 0 to 11 further frames, so that scenes are replaced at different stages of the waits.
    Frames(round % 12);
  }
  // The mischief refers to locals of this body, so the app has to end before they do.
  Stop();
  EXPECT_THAT(nodes, testing::Each(Ref<Node>()));
}

TEST_F(LifetimeTest, ASceneEndsItsTasksBeforeItsObjectsAndLeavesThoseOfTheApp) {
  Probe& first = AddProbe(Scene(), "a");
  Probe& second = AddProbe(Scene(), "b");
  const TaskHandle task = second.Launch(Linger(journal, "task"));
  const Tween tween = tween::Scale(first, 2, 0.5f).OnComplete(journal.Noting("completed"));
  LaunchInApp(Linger(journal, "app"));
  Frames();
  journal.Take();

  ReloadScene();
  // The task unwinds while both probes are still enabled. The tween is dropped without its
  // completion being noted.
  EXPECT_EQ(journal.Take(), "task.unwound a.disable b.disable a.destroy b.destroy");
  EXPECT_FALSE(task.IsRunning());
  EXPECT_FALSE(tween.IsActive());
  Wait(1);
  EXPECT_EQ(journal.Take(), "app.resumed app.unwound");
}

TEST_F(LifetimeTest, ATaskDiesWithAnObjectItTookByReferenceAndCancelsItsAwaiter) {
  Node& node = Scene().AddChild("Borrowed");
  LaunchInApp(Watch(LingerWith(node, journal), journal));
  node.Destroy();
  // The borrowed node takes the task with it at once, but the awaiter hears of it only in a later
  // frame.
  EXPECT_EQ(journal.Take(), "inner.unwound");
  Wait(2);
  EXPECT_EQ(journal.Take(), "cancelled");
}

Task<> DestroyOwnNode(Node& node, Journal journal) {
  // Reads the name after the node was destroyed, so the node must remain readable until the task
  // has unwound.
  const ScopeExit guard([&] { journal.Note(node.Name() + ".unwound"); });
  co_await NextFrame();
  node.Destroy();
  journal.Note(node.Name() + ".ran-on");
  co_await EndOfFrame();
  journal.Note("resumed");
}

TEST_F(LifetimeTest, ATaskThatDestroysItsOwnerRunsOnToItsNextWaitAndNoFurther) {
  LaunchInApp(DestroyOwnNode(Scene().AddChild("a"), journal));
  Frames();
  // Destruction does not cut the running code short; the task ends at its next wait, so "resumed"
  // is never noted.
  EXPECT_EQ(journal.Take(), "a.ran-on a.unwound");
}

TEST_F(LifetimeTest, DisablingStopsRoutinesButNeitherTasksNorTweens) {
  Node& parent = Scene().AddChild("Parent");
  Probe& probe = AddProbe(parent, "a");
  probe.StartRoutine(Linger(journal, "routine"));
  probe.Launch(Linger(journal, "task"));
  tween::Scale(probe, 2, 0.5f).OnComplete(journal.Noting("tween"));
  journal.Take();

  parent.SetActive(false);
  // Started on a hidden node, this routine is ended straight away.
  probe.StartRoutine(Linger(journal, "late"));
  Wait(1);
  // The routine ends before the disable hook runs, whereas the tween at 0.5 s and the task at 1 s
  // still finish.
  EXPECT_EQ(journal.Take(),
            "routine.unwound a.disable late.unwound tween task.resumed task.unwound");
}

TEST_F(LifetimeTest, ARoutineEndsWhenItsNodeIsHiddenBeforeItWasEverEnabled) {
  Load([&](Node& scene) {
    Probe& probe = AddProbe(scene, "a");
    probe.on["create"] = [&] {
      probe.StartRoutine(Linger(journal, "routine"));
      // The node is hidden before it was enabled, so no disable hook will come; the routine must
      // end all the same.
      probe.GetNode().SetActive(false);
    };
  });
  EXPECT_EQ(journal.Take(), "a.create routine.unwound");
}

TEST_F(LifetimeTest, TheEndOfTheAppEndsEverythingAndTheNextOneStartsAfresh) {
  struct Visits {
    int count = 0;
  };
  AppState<Visits>().count = 3;
  GetApp().leaving.Add(journal.Noting("leaving"));
  LaunchInApp(Linger(journal, "app"));
  Probe& kept = AddProbe(World::Current().Persistent(), "kept");
  // Starts a task while the app is already ending; it must be unwound too and not leak into the
  // next app.
  kept.on["destroy"] = [&] { LaunchInApp(Linger(journal, "last")); };
  const Ref<Probe> handle = kept;
  journal.Take();

  Restart();
  EXPECT_EQ(journal.Take(), "leaving app.unwound kept.disable kept.destroy last.unwound");
  EXPECT_FALSE(handle);
  // State kept for the app starts from its defaults again.
  EXPECT_EQ(AppState<Visits>().count, 0);
}

}  // namespace
}  // namespace sous
